<CsoundSynthesizer>
<CsInstruments>
#include "foley.inc"
</CsInstruments>
<CsScore>
; A blast some floors away: the shock, the roll, rattling panes, falling plaster.
; finish: effect
i "Room"   0   4.6 .85 1500 .35
i "Thump"  0   1.3 1 82 28
i "Peal"   0   2.6 1.1 1700 .006 .45
i "Peal"   .16 3.6 .7 700 .1 .65
i "Knock"  .02 1   .6 1 58 700 .5
i "Rattle" .12 1.1 .06 .005 6 1250 26 12 .8
i "Patter" .7  2   .16 36 700 4200 0
i "Peal"   1.2 3.2 .3 350 .4 .3
</CsScore>
</CsoundSynthesizer>
