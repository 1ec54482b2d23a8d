/*
 * Holds the core's one CoreValues instance and resets it together with every part's values, core
 * first.
 */
#include "core/Globals.h"

#include "core/DataManager.h"
#include "core/GameManager.h"
#include "core/ImageManager.h"
#include "core/Links.h"
#include "core/ResourceManager.h"
#include "core/State.h"

CoreValues gCoreValues;

void ResetGameValues() {
  gCoreValues = CoreValues{};
  ResetWorldValues();
  ResetDialogValues();
  ResetObjectValues();
  ResetSceneValues();
  ResetEffectsValues();
}
