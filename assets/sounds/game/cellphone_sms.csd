<CsoundSynthesizer>
<CsInstruments>
#include "foley.inc"
</CsInstruments>
<CsScore>
; A message: two shivers in the pocket under a bright call.
; finish: soft
i "Room"  0   1.2 .5 6000 .14
i "Motor" 0   .2  .3 165 600 .03 .45
i "Motor" .3  .2  .3 165 600 .03 .45
i "Chime" 0   .4  .35 88 .7 .5
i "Chime" .11 .4  .3 93 .7 .5
i "Chime" .3  .8  .36 91 .7 .5
</CsScore>
</CsoundSynthesizer>
