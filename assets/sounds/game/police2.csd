<CsoundSynthesizer>
<CsInstruments>
#include "foley.inc"
</CsInstruments>
<CsScore>
; A patrol car wails up the drive and stops on the gravel.
; finish: sustained
i "Room"   0   4.2 .82 3000 .35
i "Siren"  0   3.6 1 640 1380 .75 .42
i "Motor"  0   2.6 .2 62 500 .9 .45
i "Patter" 1.2 1   .5 220 700 4000 0
i "Swish"  1.4 .9  .25 1900 700 .6 .45
</CsScore>
</CsoundSynthesizer>
