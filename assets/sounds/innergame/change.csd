<CsoundSynthesizer>
<CsInstruments>
#include "console.inc"
</CsInstruments>
<CsScore>
; One turn of a spell; it is played several times end to end.
; finish: soft
i "Console"  0   .5  .07 .35
i "Pulse"    0   .07 .4 69 70 .125 2
i "Pulse"    .06 .07 .42 73 74 .125 2
i "Pulse"    .12 .07 .45 77 78 .25 2
i "Pulse"    .18 .07 .45 81 82 .25 2
i "Pulse"    .24 .07 .42 85 86 .5 2
i "Pulse"    .3  .12 .36 89 91 .5 0
i "Triangle" 0   .42 .5 45 69 2
i "Hiss"     .1  .35 .08 9000 20000 .2 0
</CsScore>
</CsoundSynthesizer>
