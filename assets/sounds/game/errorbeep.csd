<CsoundSynthesizer>
<CsInstruments>
#include "foley.inc"
</CsInstruments>
<CsScore>
; The thermostat refuses: three falling pips.
; finish: soft
i "Room" 0   .65 .4 5000 .1
i "Beep" 0   .09 .5 988 988 .4
i "Beep" .13 .09 .5 831 831 .4
i "Beep" .26 .24 .55 587 580 .5
</CsScore>
</CsoundSynthesizer>
