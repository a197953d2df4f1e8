// The labels that long operations show with their progress.
#pragma once

#define IDS_LOAD_LABEL 20
#define IDS_SAVE_LABEL 21
#define IDS_FORMAT_LABEL 22
#define IDS_PAGINATE_LABEL 25
#define IDS_PAGE_LABEL 27
#define IDS_PRINTER_ADJUSTMENT_LABEL 29
#define IDS_COPY_LABEL 32
#define IDS_INSERT_LABEL 33
