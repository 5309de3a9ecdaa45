<CsoundSynthesizer>
<CsInstruments>
#include "foley.inc"
</CsInstruments>
<CsScore>
; A long breath in, a yawn that sinks and closes, and a sigh.
; finish: sustained
i "Room"  0    3.3  .5 3800 .13
i "Voice" 0    .85  .4 120 120 120 1 0 1 0 .95 .75
i "Voice" .8   1.55 1 175 235 104 0 1 .3 .1 1.04 .22
i "Voice" 2.05 .5   .5 116 106 84 1 5 .25 .4 1.02 .3
i "Voice" 2.5  .65  .2 90 90 80 3 2 .97 0 1 .2
i "Swish" .9   1    .015 1400 2600 .5 .35
</CsScore>
</CsoundSynthesizer>
