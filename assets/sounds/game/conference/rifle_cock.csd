<CsoundSynthesizer>
<CsInstruments>
#include "foley.inc"
</CsInstruments>
<CsScore>
; A bolt is drawn and driven home; a second rifle answers from the side.
; finish: effect
i "Room"   0    1.5 .74 5000 .22
i "Knock"  0    1   .5 2 1050 8000 .45
i "Scrape" .03  .13 .5 2 760 220 .45 .45
i "Knock"  .15  1   .8 2 690 9000 .45
i "Scrape" .27  .1  .5 2 900 240 .45 .45
i "Knock"  .36  1   1 2 560 9000 .45
i "Knock"  .363 1   .6 3 180 3500 .45
i "Knock"  .62  1   .35 2 760 6000 .8
i "Scrape" .68  .1  .2 2 840 220 .8 .8
i "Knock"  .79  1   .5 2 610 6000 .8
</CsScore>
</CsoundSynthesizer>
