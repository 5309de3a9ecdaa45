<CsoundSynthesizer>
<CsInstruments>
; A stroke every second, dying away. p4 MIDI note
instr Peals
  iAt = 0
  while iAt < p3 do
    iLevel = 1 - .8 * iAt / p3
    schedule "Pulse", iAt, .6, .4 * iLevel, p4, p4, .5, -3
    schedule "Pulse", iAt, .3, .2 * iLevel, p4 + 15.4, p4 + 15.4, .25, -4
    schedule "Triangle", iAt, .7, .6 * iLevel, p4 - 15, p4 - 15, -2
    iAt += 1
  od
endin
#include "console.inc"
</CsInstruments>
<CsScore>
; The palace bell calls out the guard, for long enough to follow the hero indoors.
; finish: sustained
i "Console" 0   21 .17 .4
i "Peals"   0   20 81
i "Peals"   .45 20 77
</CsScore>
</CsoundSynthesizer>
