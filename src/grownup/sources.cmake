# Sources of src/grownup, listed by hand.
list(APPEND VELMORA_FLOOR_SOURCES
  src/grownup/GateQuestion.cpp
  src/grownup/GateQuestion.h
  src/grownup/GrownUpCorner.cpp
  src/grownup/GrownUpCorner.h
  src/grownup/GrownUpDesign.cpp
  src/grownup/GrownUpDesign.h
  src/grownup/GrownUpGate.cpp
  src/grownup/GrownUpGate.h
  src/grownup/GrownUpLayout.cpp
  src/grownup/GrownUpLayout.h
  src/grownup/GrownUpTexts.cpp
  src/grownup/GrownUpTexts.h
  src/grownup/RestTime.cpp
  src/grownup/RestTime.h
)
