# Sources of src/game, listed by hand.
list(APPEND VELMORA_CORE_SOURCES
  src/game/CameraLayoutPort.h
  src/game/CameraSettingsPort.h
  src/game/Controls.h
  src/game/Devices.h
  src/game/GameContext.cpp
  src/game/GameContext.h
  src/game/GameState.h
  src/game/InputGuards.cpp
  src/game/InputGuards.h
)
