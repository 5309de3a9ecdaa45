<CsoundSynthesizer>
<CsInstruments>
#include "foley.inc"
</CsInstruments>
<CsScore>
; The opener takes up the chain and hauls four seconds of steel slats overhead.
; finish: effect
i "Room"   0   5   .72 3800 .25
i "Knock"  0   1   .5 2 480 4000 .5
i "Knock"  .1  1   .6 4 66 1400 .5
i "Motor"  .05 4   .4 58 1100 .3 .5
i "Rattle" .25 3.7 .1 .1 2 720 17 19 .35
i "Rattle" .4  3.5 .22 .13 4 98 2.6 3 .3
i "Scrape" .2  3.8 .1 4 120 22 .4 .6
i "Creak"  1.3 .6  .025 5 520 130 210
i "Creak"  2.8 .5  .02 5 560 200 120
i "Knock"  4   1   .75 4 72 1800 .5
</CsScore>
</CsoundSynthesizer>
