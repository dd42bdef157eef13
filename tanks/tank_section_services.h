// The tank model's answers to the sections library's tank services: the items, their damage
// state and permeabilities, their sections built on demand and turned into each stage, the
// calibration tables and centres. The program's start-up installs them.
#pragma once

#include "sections/section_services.h"

TSectionTankServices& TankModelSectionServices();
