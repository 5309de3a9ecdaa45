<CsoundSynthesizer>
<CsInstruments>
#include "foley.inc"
</CsInstruments>
<CsScore>
; A heavy door opens: the handle goes down, the latch lets go, the hinge complains.
; finish: effect
i "Room"  0   1.9 .68 4200 .25
i "Creak" 0   .12 .15 2 900 90 160
i "Knock" .1  1   .5 2 1050 7000 .6
i "Knock" .17 1   .7 2 820 6000 .58
i "Knock" .18 1   .55 1 84 1400 .5
i "Swish" .2  .9  .25 160 380 .4 .45
i "Creak" .3  .7  .16 1 240 42 190
i "Creak" .92 .45 .1 1 255 170 60
i "Knock" .42 1   .2 2 1400 5000 .6
</CsScore>
</CsoundSynthesizer>
