<CsoundSynthesizer>
<CsInstruments>
#include "foley.inc"
</CsInstruments>
<CsScore>
; The detective's phone: a call and its answer, shivering on whatever it lies on.
; finish: sustained loop=3
i "Room"  0    3.5 .5 6000 .14
i "Motor" 0    .6  .16 165 600 .03 .45
i "Motor" .8   .6  .16 165 600 .03 .45
i "Chime" 0    .35 .4 81 .9 .5
i "Chime" .13  .35 .36 86 .9 .5
i "Chime" .26  .35 .36 89 .9 .5
i "Chime" .39  .6  .42 88 .9 .5
i "Chime" .8   .35 .4 81 .9 .5
i "Chime" .93  .35 .36 86 .9 .5
i "Chime" 1.06 .35 .36 89 .9 .5
i "Chime" 1.19 .9  .42 93 .9 .5
</CsScore>
</CsoundSynthesizer>
