<CsoundSynthesizer>
<CsInstruments>
#include "foley.inc"
</CsInstruments>
<CsScore>
; The laptop marks a piece.
; finish: soft
i "Room" 0   .25  .35 6000 .08
i "Beep" 0   .035 .4 1047 1047 .25
i "Beep" .04 .07  .4 1568 1568 .25
</CsScore>
</CsoundSynthesizer>
