// The data-aware display and editing controls and the field layout store.
#pragma once

#include <zyk/data/editing/db_combo_boxes.h>
#include <zyk/data/editing/db_spin_edit.h>
#include <zyk/data/editing/db_track_bar.h>
#include <zyk/data/images/db_image.h>
#include <zyk/data/labels/db_labels.h>
#include <zyk/data/layout/db_restore_grid.h>
#include <zyk/data/meters/db_progress.h>
