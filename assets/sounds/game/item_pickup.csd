<CsoundSynthesizer>
<CsInstruments>
#include "foley.inc"
</CsInstruments>
<CsScore>
; A sleeve brushes the table, the thing is lifted, and two notes say that it matters.
; finish: soft
i "Room"   0   1.1 .62 6000 .22
i "Swish"  0   .2  .45 900 3200 .6 .42
i "Knock"  .1  1   .45 9 190 2400 .48
i "Rattle" .12 .1  .15 .06 2 1900 30 22 .6
i "Chime"  .14 .7  .22 74 .6 .45
i "Chime"  .24 .85 .26 81 .6 .6
</CsScore>
</CsoundSynthesizer>
