<CsoundSynthesizer>
<CsInstruments>
#include "console.inc"
</CsInstruments>
<CsScore>
; A barrel finds its button, and the cellar repeats the news.
; finish: soft
i "Console"  0   1.3 .16 .55
i "Pulse"    0   .05 .5 79 79 .25 5
i "Pulse"    .05 .05 .5 86 86 .25 5
i "Pulse"    .1  .26 .5 93 93 .25 -2
i "Triangle" 0   .2  .5 67 67 0
</CsScore>
</CsoundSynthesizer>
