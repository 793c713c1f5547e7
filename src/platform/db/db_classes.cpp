/*
 * Registers the data source, the data sets, the field definition and the field kinds through one
 * unit, so a new class that form files should name must join this list.
 */
#include <zyk/platform/db/db_classes.h>

#include <zyk/platform/db/datasets/memory_dataset.h>
#include <zyk/platform/db/datasets/sqlite_dataset.h>
#include <zyk/platform/db/fields/field_kinds.h>
#include <zyk/platform/db/links/data_source.h>

namespace zyk {

const TUnit DBClassesUnit{"db_classes",
                          &RegisterClasses<TDataSource, TMemoryDataSet, TSQLiteDataSet, TFieldDef, TStringField,
                                           TIntegerField, TFloatField, TBooleanField, TDateTimeField, TBlobField>,
                          nullptr,
                          {}};

}  // namespace zyk
