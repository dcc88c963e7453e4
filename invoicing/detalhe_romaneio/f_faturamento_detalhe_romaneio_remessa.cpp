/*
 * Shows the boxes of one load list in a read-only grid grouped by order and product. The
 * constructor builds the query, the grid and the total texts, but loads nothing. The rows are read
 * in FormShow, using the load list number the caller has put in FSequencialRomaneio. Grid and
 * total texts share one data source, because the query repeats the overall totals on each row.
 */
#include "invoicing/detalhe_romaneio/f_faturamento_detalhe_romaneio_remessa.h"

#include "invoicing/detalhe_romaneio/consultas.h"
#include "platform/ui/form_classes.h"

namespace korva::invoicing {

namespace {

// The boxes of the load list's orders, newest first within each order and product, one unit each.
constexpr const char* kSqlCaixas = R"(
SELECT ip.sequencial_pedido,
       pr.codigo_produto || ' - ' || pr.descricao produto,
       1 quantidade,
       l.peso,
       l.numero_caixa,
       l.data_producao,
       l.id_lote,
       SUM(NVL(l.peso, 0)) OVER () peso_total,
       SUM(NVL(l.quantidade, 0)) OVER () quantidade_unidade,
       CASE WHEN SUM(NVL(l.quantidade, 0)) OVER () = 0 THEN 0
            ELSE SUM(NVL(l.peso, 0)) OVER () / SUM(NVL(l.quantidade, 0)) OVER () END media_peso_unidade
  FROM korva_ven.pedido p,
       korva_ven.item_pedido ip,
       korva_ven.item_pedido_lote l,
       korva_ven.produto pr
 WHERE p.sequencial_romaneio = :sequencial_romaneio
   AND ip.sequencial_pedido = p.sequencial_pedido
   AND l.sequencial_item_pedido = ip.sequencial_item_pedido
   AND pr.sequencial_produto = ip.sequencial_produto
 ORDER BY ip.sequencial_pedido, pr.codigo_produto, l.id_item_pedido_lote DESC)";

// One grid column. A non-null format does two jobs: it formats the cells and makes the column
// summed in group rows and footer.
struct Coluna {
  const char* campo;
  const char* titulo;
  const char* formato;  // the sum's format; none for columns not summed
};

// Each campo must match a column name or alias of kSqlCaixas. The order here is the order in which
// the columns are created.
constexpr Coluna kColunas[] = {
    {"SEQUENCIAL_PEDIDO", "Pedido", nullptr}, {"PRODUTO", "Produto", nullptr},
    {"QUANTIDADE", "Quantidade", "0"},        {"PESO", "Peso", ",0.000"},
    {"NUMERO_CAIXA", "Número Caixa", nullptr}, {"DATA_PRODUCAO", "Data Produção", nullptr},
    {"ID_LOTE", "Código Barra", nullptr},
};

}  // namespace

KORVA_REGISTER_FORM(TF_Faturamento_Detalhe_Romaneio_Remessa);

TF_Faturamento_Detalhe_Romaneio_Remessa::TF_Faturamento_Detalhe_Romaneio_Remessa(TComponent* owner)
    : TF_Single_Form5(owner) {
  Caption = "Detalhes Pedidos Remessa Armazenagem";
  Q_Caixas.Name = "Q_Caixas";
  Q_Caixas.SQL.SetText(kSqlCaixas);
  DS_Caixas.SetDataSet(&Q_Caixas);

  viewCaixas = Add<TGridView>("viewCaixas");
  viewCaixas->SetDataSource(&DS_Caixas);
  viewCaixas->Editable = false;
  viewCaixas->ShowFooter = true;
  viewCaixas->ShowGroupByBox = false;
  for (const Coluna& coluna : kColunas) {
    TGridColumn* column = Add<TGridColumn>(std::string("viewCaixas") + coluna.campo, viewCaixas);
    column->FieldName = coluna.campo;
    column->Caption = coluna.titulo;
    column->Editing = false;
    // Columns without a format stop here and get no sum.
    if (coluna.formato == nullptr) continue;
    column->Properties.DisplayFormat = coluna.formato;
    column->FooterKind = column->GroupKind = skSum;
    column->FooterFormat = column->GroupFormat = coluna.formato;
  }
  // Order is the outer group and product the inner one, matching the leading sort keys of the
  // query.
  viewCaixas->ColumnByFieldName("SEQUENCIAL_PEDIDO")->SetGroupIndex(0);
  viewCaixas->ColumnByFieldName("PRODUTO")->SetGroupIndex(1);

  auto total = [this](const char* nome, const char* titulo, const char* campo) {
    Add<TLabel>(std::string("lbl") + nome)->Caption = titulo;
    TDBText* texto = Add<TDBText>(std::string("DBText_") + nome);
    texto->SetDataSource(&DS_Caixas);
    texto->SetDataField(campo);
    return texto;
  };
  // For two boxes with weights 10 and 20 and quantities 4 and 6, these show 30, 10 and 3, while
  // the grid's QUANTIDADE footer shows 2, since each box counts as 1 there. A null weight adds 0
  // but its units still lower the mean; zero units in total give a mean of 0.
  DBText_PesoTotal = total("PesoTotal", "Peso Total", "PESO_TOTAL");
  DBText_QuantidadeUnidade = total("QuantidadeUnidade", "Quantidade Unidade", "QUANTIDADE_UNIDADE");
  DBText_MediaPesoUnidade = total("MediaPesoUnidade", "Média Peso Unidade", "MEDIA_PESO_UNIDADE");
}

void TF_Faturamento_Detalhe_Romaneio_Remessa::FormShow(TObject* Sender) {
  TF_Single_Form5::FormShow(Sender);
  AbreConsulta(Q_Caixas, kSqlCaixas, {{"SEQUENCIAL_ROMANEIO", Variant(FSequencialRomaneio)}});
  for (const char* campo : {"PESO", "PESO_TOTAL", "MEDIA_PESO_UNIDADE"})
    Q_Caixas.FieldByName(campo).DisplayFormat = ",0.000";
  Q_Caixas.FieldByName("QUANTIDADE_UNIDADE").DisplayFormat = "0";
  // Comes after the query is opened, so that the groups to expand exist.
  viewCaixas->FullExpand();
}

}  // namespace korva::invoicing
