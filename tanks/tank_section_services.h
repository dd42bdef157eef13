// The tank model's answers to the sections library's tank services: the items, their damage
// state and permeabilities, their sections built on demand and turned into each stage, the
// calibration tables and centres, the current loading condition's totals; and the tanks'
// answers to the document's (the loading conditions set up). The program's start-up installs
// them.
#pragma once

#include "document/document_services.h"
#include "sections/section_services.h"

TSectionTankServices& TankModelSectionServices();
TDocumentTankServices& LoadingDocumentServices();
