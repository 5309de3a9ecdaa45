<CsoundSynthesizer>
<CsInstruments>
#include "foley.inc"
</CsInstruments>
<CsScore>
; Something new for the notebook: a card flicks out under three vibraphone notes.
; finish: soft
i "Room"  0   1.6 .7 6000 .28
i "Swish" 0   .14 .2 2500 5200 .4 .4
i "Chime" .03 1   .3 69 .5 .4
i "Chime" .13 1.1 .28 76 .5 .5
i "Chime" .23 1.3 .3 83 .4 .62
</CsScore>
</CsoundSynthesizer>
