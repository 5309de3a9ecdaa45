<CsoundSynthesizer>
<CsInstruments>
#include "console.inc"
</CsInstruments>
<CsScore>
; Wind round the princess's balcony.
; finish: ambience loop=24
i "Console" 0 28 .21 .3
i "Stream"  0 24 1 420 .22 .8 .45 .25
i "Stream"  0 24 .7 700 .08 .7 .6 .75
i "Stream"  0 24 .35 180 1 .4 .3 .5
i "Stream"  0 24 .06 2200 .8 .7 .5 .5
</CsScore>
</CsoundSynthesizer>
