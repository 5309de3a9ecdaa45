<CsoundSynthesizer>
<CsInstruments>
#include "foley.inc"
</CsInstruments>
<CsScore>
; A loose keycap is pressed home.
; finish: click
i "Room"   0    .35 .4 6000 .1
i "Scrape" 0    .06 .3 7 600 200 .5 .5
i "Knock"  .055 1   .6 7 1050 8000 .5
i "Knock"  .08  1   1 7 560 7000 .5
i "Knock"  .082 1   .5 3 210 2200 .5
</CsScore>
</CsoundSynthesizer>
