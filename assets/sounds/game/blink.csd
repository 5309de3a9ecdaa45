<CsoundSynthesizer>
<CsInstruments>
#include "foley.inc"
</CsInstruments>
<CsScore>
; The skull winks: a dry click of bone and a glint.
; finish: soft
i "Room"  0    1.4 .75 8000 .3
i "Knock" 0    1   .6 7 620 5000 .5
i "Plink" .005 .08 .4 700 .5
i "Chime" .06  .9  .22 98 .2 .58
i "Chime" .11  1.1 .16 105 .1 .65
</CsScore>
</CsoundSynthesizer>
