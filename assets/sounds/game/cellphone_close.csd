<CsoundSynthesizer>
<CsInstruments>
#include "foley.inc"
</CsInstruments>
<CsScore>
; The line drops and the phone snaps shut.
; finish: click
i "Room"  0    .8  .4 6000 .1
i "Beep"  0    .09 .16 880 880 .2
i "Beep"  .12  .09 .16 698 698 .2
i "Beep"  .24  .14 .16 587 587 .2
i "Swish" .42  .06 .2 3600 1600 .7 .45
i "Knock" .47  1   1 7 520 7000 .45
i "Knock" .474 1   .5 9 240 2500 .45
</CsScore>
</CsoundSynthesizer>
