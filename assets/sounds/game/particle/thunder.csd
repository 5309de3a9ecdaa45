<CsoundSynthesizer>
<CsInstruments>
#include "foley.inc"
</CsInstruments>
<CsScore>
; A near strike, then its echoes rolling off across the roofs.
; finish: effect
i "Room"  0   9   .86 1800 .45
i "Crack" 0   .5  .5  .35
i "Crack" .13 1.1 1   .55
i "Peal"  .12 4   1   5000 .01 .4
i "Peal"  .3  5   .8  2200 .04 .7
i "Peal"  1.3 5   .6  900  .25 .2
i "Peal"  2.6 5.5 .45 600  .5  .75
i "Peal"  4.2 4.4 .25 350  .7  .45
</CsScore>
</CsoundSynthesizer>
