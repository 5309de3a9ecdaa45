<CsoundSynthesizer>
<CsInstruments>
#include "foley.inc"
</CsInstruments>
<CsScore>
; One key: the cap bottoms out and springs back.
; finish: click
i "Room"  0    .2 .35 6000 .08
i "Knock" 0    1  .45 7 1250 9000 .5
i "Knock" .012 1  1 7 410 6000 .5
i "Knock" .013 1  .4 9 210 2000 .5
i "Knock" .075 1  .3 7 760 7000 .5
</CsScore>
</CsoundSynthesizer>
