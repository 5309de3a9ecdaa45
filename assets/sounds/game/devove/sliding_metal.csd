<CsoundSynthesizer>
<CsInstruments>
#include "foley.inc"
</CsInstruments>
<CsScore>
; The television climbs its steel rails and locks at the top.
; finish: effect
i "Room"   0    2.5  .58 5000 .2
i "Knock"  0    1    .5 2 560 5000 .5
i "Motor"  .03  1.7  .3 124 1700 .18 .5
i "Scrape" .08  1.62 .13 4 310 55 .5 .5
i "Rattle" .15  1.5  .08 .08 2 950 13 14 .15
i "Knock"  1.7  1    .6 4 170 2600 .5
i "Knock"  1.76 1    .45 2 800 6000 .5
</CsScore>
</CsoundSynthesizer>
