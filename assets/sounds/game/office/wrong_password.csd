<CsoundSynthesizer>
<CsInstruments>
#include "foley.inc"
</CsInstruments>
<CsScore>
; A terminal says no, twice.
; finish: soft
i "Room" 0   .7  .45 4000 .12
i "Beep" 0   .14 .5 311 311 .8
i "Beep" 0   .14 .25 440 440 .5
i "Beep" .18 .3  .55 233 228 .8
i "Beep" .18 .3  .25 330 323 .5
</CsScore>
</CsoundSynthesizer>
