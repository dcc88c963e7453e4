/*
 * Builds a read-only window that shows one purchase-order item in a top panel and, in a grid, the
 * invoices linked to its order. The constructor creates the controls in code and leaves the query
 * unopened; AbreNotas then fills its parameters from an order item and runs it. The panel texts
 * are bound to the data source passed in, while the material label and the grid change when
 * AbreNotas is called.
 */
#include "platform/ui/form_classes.h"
#include "purchasing/inbound/f_nota_entrada_detalhe_novo.h"
#include "purchasing/inbound/f_nota_entrada_detalhe_oc_novo.h"

namespace korva::purchasing {

namespace {

// The model comes from the invoice and falls back to the one of its category. A filled
// DATA_BAIXA_DIVERGENCIA wins over the status letter: an invoice with 'D' reads DIVERGÊNCIAS until
// that date is set, then FECHADA. A null or unlisted letter also reads FECHADA. The left joins
// keep an invoice that has no supplier, model or category row.
constexpr const char* kSqlNotas = R"(SELECT NVL(M.CODIGO, MC.CODIGO) MODELO,
       N.ESPECIE, N.SERIE, N.NOTA_ENTRADA DOCUMENTO, N.DATA_EMISSAO, N.DATA_ENTRADA,
       CASE WHEN N.DATA_BAIXA_DIVERGENCIA IS NOT NULL THEN 'FECHADA'
            ELSE DECODE(N.SITUACAO, 'A', 'ABERTA', 'C', 'CANCELADA', 'R', 'DENEGADA', 'D', 'DIVERGÊNCIAS',
                        'V', 'ADVERTÊNCIAS', 'FECHADA')
       END SITUACAO,
       N.CODIGO_FORNECEDOR REMETENTE, F.RAZAO_SOCIAL,
       C.QUANTIDADE, C.CODIGO_UNIDADE_MEDIDA, C.VALOR_UNITARIO, C.VALOR_TOTAL
  FROM korva_mat.ORDEM_COMPRA_ENTREGUE E
       INNER JOIN korva_mat.NOTA_ENTRADA N ON N.SEQUENCIAL_NOTA_ENTRADA = E.SEQUENCIAL_NOTA_ENTRADA
       INNER JOIN korva_mat.ITEM_COMPRA C ON C.ANO_ORDEM_COMPRA = E.ANO_ORDEM_COMPRA
                                         AND C.NUMERO_ORDEM_COMPRA = E.NUMERO_ORDEM_COMPRA
                                         AND C.CODIGO_MATERIAL = :CODIGO_MATERIAL
       LEFT JOIN korva_mat.FORNECEDOR F ON F.CODIGO_FORNECEDOR = N.CODIGO_FORNECEDOR
       LEFT JOIN korva_fis.MODELO_DOCUMENTO_EFD M ON M.ID_MODELO_DOCUMENTO_EFD = N.ID_MODELO_DOCUMENTO_EFD
       LEFT JOIN korva_mat.CATEGORIA_NOTA_ENTRADA CAT ON CAT.SEQUENCIAL_CATEGORIA_ENTRADA = N.SEQUENCIAL_CATEGORIA_ENTRADA
       LEFT JOIN korva_fis.MODELO_DOCUMENTO_EFD MC ON MC.ID_MODELO_DOCUMENTO_EFD = CAT.ID_MODELO_DOCUMENTO_EFD
 WHERE E.ANO_ORDEM_COMPRA = :ANO_ORDEM_COMPRA
   AND E.NUMERO_ORDEM_COMPRA = :NUMERO_ORDEM_COMPRA
 ORDER BY N.NOTA_ENTRADA DESC)";

}  // namespace

KORVA_REGISTER_FORM_BUILT(TF_Nota_Entrada_Detalhe_OC_Novo, TF_Nota_Entrada_Detalhe_Novo,
                          [](TComponent& owner, TF_Nota_Entrada_Detalhe_Novo& detalhe) {
                            // The detail form supplies the data source here, so this window shares
                            // its current order item instead of querying it again.
                            return new TF_Nota_Entrada_Detalhe_OC_Novo(&owner, detalhe.DS_ItensOrdemCompra);
                          });

TF_Nota_Entrada_Detalhe_OC_Novo::TF_Nota_Entrada_Detalhe_OC_Novo(TComponent* owner, data::DataSource& item)
    : TF_DetailGrid5(owner) {
  Caption = "Notas de Entrada vinculadas ao Item da Ordem de Compra";
  B_Novo->Visible = false;
  B_Grava->Visible = false;
  pnlTopo = Add<TPanel>("pnlTopo");
  lblMaterial = Add<TLabel>("lblMaterial", pnlTopo);
  // Each entry gives both the field to show and the component names: FRETE yields LabelFRETE and
  // DBTextFRETE, so renaming a field here renames its controls too.
  const struct {
    const char* campo;
    const char* titulo;
  } campos[] = {{"ANO_NUMERO_ORDEM_COMPRA", "Ano / Ordem Compra"}, {"VALOR_UNITARIO", "Valor Unitário"},
                {"VALOR_IMPOSTOS", "Impostos"},     {"FRETE", "Frete"},
                {"ACRESCIMO_VALOR", "Acréscimos"},  {"DESCONTO_VALOR", "Descontos"},
                {"VALOR_TOTAL", "Valor Total"},     {"QUANTIDADE", "Quantidade Comprada"},
                {"QUANTIDADE_RECEBIDA", "Quantidade Recebida"}, {"QUANTIDADE_SALDO", "Saldo"}};
  for (const auto& campo : campos) {
    Add<TLabel>(std::string("Label") + campo.campo, pnlTopo)->Caption = campo.titulo;
    TDBText* texto = Add<TDBText>(std::string("DBText") + campo.campo, pnlTopo);
    // The address of the caller's data source is handed over, so that object has to stay alive
    // while these texts use it.
    texto->SetDataSource(&item);
    texto->SetDataField(campo.campo);
  }
  Q_Notas.Name = "Q_Notas";
  Q_Notas.SQL.SetText(kSqlNotas);
  DS_Notas.SetDataSet(&Q_Notas);
  view_Notas = Add<TGridView>("view_Notas");
  view_Notas->SetDataSource(&DS_Notas);
  view_Notas->Editable = false;
  // Each campo has to match a column alias of kSqlNotas, such as DOCUMENTO for NOTA_ENTRADA or
  // REMETENTE for CODIGO_FORNECEDOR.
  const struct {
    const char* campo;
    const char* titulo;
  } colunas[] = {{"MODELO", "Mod."},         {"ESPECIE", "Esp."},         {"SERIE", "Série"},
                 {"DOCUMENTO", "Documento"}, {"DATA_EMISSAO", "Emissão"}, {"DATA_ENTRADA", "Entrada"},
                 {"SITUACAO", "Situação"},   {"REMETENTE", "Remetente"},  {"RAZAO_SOCIAL", "Razão Social"},
                 {"QUANTIDADE", "Quantidade"}, {"CODIGO_UNIDADE_MEDIDA", "Unidade"},
                 {"VALOR_UNITARIO", "Valor Unitário"}, {"VALOR_TOTAL", "Valor"}};
  for (const auto& coluna : colunas) {
    TGridColumn* column = Add<TGridColumn>(std::string("view_Notas") + coluna.campo, view_Notas);
    column->FieldName = coluna.campo;
    column->Caption = coluna.titulo;
    column->Editing = false;
    // The std::string wrapper makes this compare the text; two const char pointers would compare
    // addresses.
    if (std::string(coluna.campo) == "QUANTIDADE") {
      column->FooterKind = skSum;
      column->FooterFormat = ",0.0000";
    } else if (std::string(coluna.campo) == "VALOR_TOTAL") {
      column->FooterKind = skSum;
      column->FooterFormat = ",0.00";
    }
  }
}

void TF_Nota_Entrada_Detalhe_OC_Novo::AbreNotas(data::DataSet& item) {
  lblMaterial->Caption = item.FieldByName("CODIGO_DESCRICAO_MATERIAL").AsString();
  // Closing first lets the same window serve another order item: the new parameter values take
  // effect at the Open below.
  Q_Notas.Close();
  Q_Notas.ParamByName("ANO_ORDEM_COMPRA").SetValue(item.FieldByName("ANO_ORDEM_COMPRA").Value());
  Q_Notas.ParamByName("NUMERO_ORDEM_COMPRA").SetValue(item.FieldByName("NUMERO_ORDEM_COMPRA").Value());
  Q_Notas.ParamByName("CODIGO_MATERIAL").SetValue(item.FieldByName("CODIGO_MATERIAL").Value());
  Q_Notas.Open();
  // Set after Open, when the columns of the result can be looked up. It keeps four decimals, so
  // 2.5 shows as 2.5 padded to four places.
  Q_Notas.FieldByName("QUANTIDADE").DisplayFormat = "#,###,###,##0.0000";
}

}  // namespace korva::purchasing
