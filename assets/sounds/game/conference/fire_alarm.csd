<CsoundSynthesizer>
<CsInstruments>
#include "foley.inc"
</CsInstruments>
<CsScore>
; Three blasts of the horn and a rest, over a gong that is hammered far down the hall.
; finish: sustained loop=4
i "Room"   0 8    .84 3800 .45
i "Beep"   0 .5   .4 740 880 .7
i "Beep"   0 .5   .16 1110 1320 .5
i "Beep"   1 .5   .4 740 880 .7
i "Beep"   1 .5   .16 1110 1320 .5
i "Beep"   2 .5   .4 740 880 .7
i "Beep"   2 .5   .16 1110 1320 .5
i "Rattle" 0 3.99 .035 .035 5 690 15 15 0
</CsScore>
</CsoundSynthesizer>
