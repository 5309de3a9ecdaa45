<CsoundSynthesizer>
<CsInstruments>
#include "console.inc"
</CsInstruments>
<CsScore>
; The stream below the prison wall.
; finish: ambience loop=16
i "Console" 0 20 .13 .3
i "Stream"  0 16 .3 800 1.2 .25 5 .2
i "Stream"  0 16 .25 1500 1 .3 7 .8
i "Stream"  0 16 .2 260 1 .15 1 .5
i "Bubbles" 0 16 .2 9 66 90
</CsScore>
</CsoundSynthesizer>
