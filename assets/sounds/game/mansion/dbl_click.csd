<CsoundSynthesizer>
<CsInstruments>
#include "foley.inc"
</CsInstruments>
<CsScore>
; A double click on the laptop's button.
; finish: click
i "Room"  0    .32 .35 7000 .08
i "Knock" 0    1   1 7 1020 9000 .5
i "Knock" .045 1   .35 7 1400 8000 .5
i "Knock" .125 1   .9 7 990 9000 .5
i "Knock" .175 1   .35 7 1380 8000 .5
</CsScore>
</CsoundSynthesizer>
