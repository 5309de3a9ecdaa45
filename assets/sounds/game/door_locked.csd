<CsoundSynthesizer>
<CsInstruments>
#include "foley.inc"
</CsInstruments>
<CsScore>
; The handle is tried three times and the door knocks against its bolt.
; finish: effect
i "Room"   0    1.1 .56 4500 .2
i "Knock"  0    1   .5 2 980 6000 .58
i "Knock"  .05  1   .6 1 98 1500 .5
i "Knock"  .13  1   .3 2 1250 5000 .58
i "Knock"  .24  1   .7 2 930 7000 .58
i "Knock"  .275 1   .85 1 90 1900 .5
i "Knock"  .35  1   .35 2 1300 5000 .58
i "Knock"  .43  1   .6 2 1010 6500 .58
i "Knock"  .46  1   .65 1 95 1600 .5
i "Rattle" .54  .14 .22 .05 2 1350 22 30 .5
</CsScore>
</CsoundSynthesizer>
