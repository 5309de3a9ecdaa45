<CsoundSynthesizer>
<CsInstruments>
#include "foley.inc"
</CsInstruments>
<CsScore>
; A breaker drops and the current rushes through the lamps.
; finish: soft
i "Room"  0   .7  .6 5000 .2
i "Knock" 0   1   .3 7 340 4000 .5
i "Swish" 0   .4  1 380 2400 .35 .4
i "Swish" .06 .42 .5 2600 600 .3 .62
i "Motor" .02 .32 .1 100 1400 .08 .5
</CsScore>
</CsoundSynthesizer>
