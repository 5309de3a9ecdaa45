<CsoundSynthesizer>
<CsInstruments>
#include "console.inc"
</CsInstruments>
<CsScore>
; The next line of a dialog.
; finish: click
i "Console" 0    .2   .06 .15
i "Pulse"   0    .035 .5 81 81 .25 4
i "Pulse"   .035 .07  .5 88 88 .25 0
</CsScore>
</CsoundSynthesizer>
