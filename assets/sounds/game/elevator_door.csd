<CsoundSynthesizer>
<CsInstruments>
#include "foley.inc"
</CsInstruments>
<CsScore>
; The lock lifts, the doors roll apart and meet their buffers.
; finish: effect
i "Room"   0    2.3 .7 4000 .24
i "Knock"  0    1   .4 2 620 3500 .5
i "Knock"  .03  1   .2 4 110 900 .5
i "Motor"  .08  1.6 .22 96 900 .3 .5
i "Scrape" .15  1.5 .12 4 130 30 .45 .1
i "Scrape" .15  1.5 .12 4 142 34 .55 .9
i "Knock"  1.6  1   .55 9 76 900 .2
i "Knock"  1.65 1   .3 4 92 700 .8
</CsScore>
</CsoundSynthesizer>
