#include "record/game_file.h"
