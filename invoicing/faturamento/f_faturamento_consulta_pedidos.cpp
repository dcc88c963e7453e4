/*
 * Lists the orders behind a load list in a read-only grid and starts invoicing from there. The
 * constructor wires query, data source and grid together but opens nothing, so the
 * SEQUENCIAL_ROMANEIO parameter has to be set and Q_Pedidos opened before there are rows to show.
 * The button hands the work to the screen behind F_Faturamento, which must exist by then.
 */
#include "invoicing/faturamento/f_faturamento_consulta_pedidos.h"

#include "invoicing/faturamento/f_faturamento.h"
#include "invoicing/faturamento/faturamento_queries.h"
#include "platform/ui/form_classes.h"

namespace korva::invoicing {

namespace {

struct Coluna {
  const char* campo;
  const char* titulo;
};

constexpr Coluna kColunas[] = {
    {"SEQUENCIAL_PEDIDO", "Pedidos"},   {"SEQUENCIAL_CATEGORIA_PEDIDO", "Categoria"},
    {"CODIGO_CLIENTE", "Cliente"},      {"RAZAO_SOCIAL", "Razão Social"},
    {"DATA_EMISSAO", "Emissão"},        {"AGENTE", "Agente"},
    {"SITUACAO", "Situação"},
};

}  // namespace

KORVA_REGISTER_FORM(TF_Faturamento_Consulta_Pedidos);

TF_Faturamento_Consulta_Pedidos::TF_Faturamento_Consulta_Pedidos(TComponent* owner) : TF_Single_Form(owner) {
  Caption = "Pedidos";
  b_faturar = AddToolbarButton(*this, ToolBar1, "b_faturar", "&Faturar", "Faturar Romaneio e gerar as Notas Fiscais");
  b_faturar->OnClick = [this](TObject* sender) { b_faturarClick(sender); };

  Q_Pedidos.Name = "Q_Pedidos";
  Q_Pedidos.SQL.SetText(kSqlConsultaPedidos);
  DS_Pedidos.Name = "DS_Pedidos";
  DS_Pedidos.SetDataSet(&Q_Pedidos);

  DBTVRomaneio = Add<TGridView>("DBTVRomaneio");
  DBTVRomaneio->Align = alClient;
  DBTVRomaneio->SetDataSource(&DS_Pedidos);
  for (const Coluna& coluna : kColunas) {
    TGridColumn* column = Add<TGridColumn>(std::string("DBTVRomaneio") + coluna.campo, DBTVRomaneio);
    column->FieldName = coluna.campo;
    column->Caption = coluna.titulo;
    column->Editing = false;
  }
}

void TF_Faturamento_Consulta_Pedidos::b_faturarClick(TObject* /*Sender*/) {
  F_Faturamento->faturar();
  // Closing and opening again rereads the rows with the parameter still set; an open query would
  // keep the situations from before the run.
  Q_Pedidos.Close();
  Q_Pedidos.Open();
  Close();
}

}  // namespace korva::invoicing
