#pragma once
// Everything a host needs: the designer control, its events and types, and the public classes
// reachable through it.

#include "designer/Quillstone.h"
#include "designer/QuillstoneEvents.h"
#include "designer/QuillstoneTypes.h"
#include "designer/Selection.h"
#include "files/ImageCollection.h"
#include "files/InternalImage.h"
#include "model/ElementClass.h"
#include "model/ElementCollection.h"
#include "model/HashTable.h"
#include "model/PropCollClass.h"
#include "model/PropertyClass.h"
#include "model/ValueCollection.h"
#include "platform/CodePage.h"
#include "platform/Color.h"
#include "platform/Error.h"
#include "platform/KeyedList.h"
#include "platform/MessageHook.h"
#include "platform/Picture.h"
#include "platform/PropertyBag.h"
#include "platform/qRect.h"
