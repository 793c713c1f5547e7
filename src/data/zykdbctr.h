// The data-aware display and editing controls, the field layout store, the data set filter and the data set
// information labels.
#pragma once

#include <zyk/data/editing/db_combo_boxes.h>
#include <zyk/data/editing/db_spin_edit.h>
#include <zyk/data/editing/db_track_bar.h>
#include <zyk/data/filter/db_filter.h>
#include <zyk/data/images/db_image.h>
#include <zyk/data/info/db_glyph_info_label.h>
#include <zyk/data/info/db_information_label.h>
#include <zyk/data/labels/db_labels.h>
#include <zyk/data/layout/db_restore_grid.h>
#include <zyk/data/meters/db_progress.h>
