<CsoundSynthesizer>
<CsInstruments>
#include "console.inc"
</CsInstruments>
<CsScore>
; The falls: a roar, spray, and the pool boiling under them.
; finish: ambience loop=16
i "Console" 0 20 .11 .3
i "Stream"  0 16 .8 150 1.4 .12 3 .5
i "Stream"  0 16 .45 600 1.6 .1 6 .15
i "Stream"  0 16 .45 680 1.6 .1 5 .85
i "Stream"  0 16 .16 3200 1.4 .15 9 .5
i "Bubbles" 0 16 .2 6 50 70
</CsScore>
</CsoundSynthesizer>
