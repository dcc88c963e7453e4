/*
 * Lists the payables of one inbound invoice in a read-only grid. The caller sets
 * pb_Sequencial_Nota_Entrada and shows the form; each show reopens the query, whose BeforeOpen
 * binds that number and whose AfterOpen formats the money columns. The SQL joins two groups with
 * UNION ALL, and they cannot overlap: the first leaves out any payable that has a due-date row,
 * while the second starts from those rows. The open value is worked out for the database's current
 * day, so it can differ from one day to the next.
 */
#include "finance/payables/f_titulo_pagar_vencimentos_notas_entrada.h"

#include "platform/ui/form_classes.h"

namespace korva::finance {

namespace {

// The payables tied to the invoice directly (and not through due-date rows of any invoice), then
// those its own due-date rows name, once per row.
const char* const kSqlVencimentosNotaEntrada = R"(SELECT /*PRG #7927*/ x.* FROM (
SELECT DECODE(t.origem, 'M', 'Notas de Entradas', 'T', 'Contatos', 'A', 'Adiantamentos', 'D', 'Outras Despesas',
              'P', 'Previsões', 'C', 'Acadêmico', 'O', 'Conversão', 'L', 'Folha de Pagamento') ORIGEM,
       t.sequencial_titulo_pagar SEQUENCIAL_TITULO_PAGAR, e.codigo_especie CODIGO_ESPECIE, e.descricao DESCRICAO,
       t.numero_titulo NUMERO_TITULO, t.data_emissao DATA_EMISSAO, t.data_vencimento DATA_VENCIMENTO, t.valor VALOR,
       korva_fin.pkg_titulo_pagar.valor_aberto(t.sequencial_titulo_pagar, TRUNC(SYSDATE)) VALOR_ABERTO,
       korva_fin.pkg_titulo_pagar.valor_pago(t.sequencial_titulo_pagar) VALOR_LIQUIDADO
  FROM korva_fin.titulo_pagar t
  LEFT JOIN korva_fin.especie_titulo e ON e.sequencial_especie_titulo = t.sequencial_especie_titulo
 WHERE t.sequencial_nota_entrada = :SEQUENCIAL_NOTA_ENTRADA
   AND NOT EXISTS (SELECT 1 FROM korva_mat.vencimentos_nota v WHERE v.sequencial_titulo_pagar = t.sequencial_titulo_pagar)
UNION ALL
SELECT DECODE(t.origem, 'M', 'Notas de Entradas', 'T', 'Contatos', 'A', 'Adiantamentos', 'D', 'Outras Despesas',
              'P', 'Previsões', 'C', 'Acadêmico', 'O', 'Conversão', 'L', 'Folha de Pagamento'),
       t.sequencial_titulo_pagar, e.codigo_especie, e.descricao, t.numero_titulo, t.data_emissao, t.data_vencimento,
       t.valor, korva_fin.pkg_titulo_pagar.valor_aberto(t.sequencial_titulo_pagar, TRUNC(SYSDATE)),
       korva_fin.pkg_titulo_pagar.valor_pago(t.sequencial_titulo_pagar)
  FROM korva_mat.vencimentos_nota v
  JOIN korva_fin.titulo_pagar t ON t.sequencial_titulo_pagar = v.sequencial_titulo_pagar
  LEFT JOIN korva_fin.especie_titulo e ON e.sequencial_especie_titulo = t.sequencial_especie_titulo
 WHERE v.sequencial_nota_entrada = :SEQUENCIAL_NOTA_ENTRADA) x
 ORDER BY x.data_emissao, x.data_vencimento)";

}  // namespace

KORVA_REGISTER_FORM(TF_Titulo_Pagar_Vencimentos_Notas_Entrada);

// Only wires the query, the grid and the events; nothing is read yet, because the invoice number
// is assigned after construction.
TF_Titulo_Pagar_Vencimentos_Notas_Entrada::TF_Titulo_Pagar_Vencimentos_Notas_Entrada(TComponent* owner)
    : TF_Single_Form5(owner) {
  SetName("F_Titulo_Pagar_Vencimentos_Notas_Entrada");
  Caption = "Vencimentos da Nota de Entrada";
  Q_VencimentosNotaEntrada.Name = "Q_VencimentosNotaEntrada";
  Q_VencimentosNotaEntrada.SQL.SetText(kSqlVencimentosNotaEntrada);
  // The binding hangs on the query's own event, so every Open takes the current invoice number,
  // wherever the call comes from.
  Q_VencimentosNotaEntrada.BeforeOpen = [this](data::DataSet& d) { Q_VencimentosNotaEntradaBeforeOpen(d); };
  Q_VencimentosNotaEntrada.AfterOpen = [this](data::DataSet& d) { Q_VencimentosNotaEntradaAfterOpen(d); };
  DS_VencimentosNotaEntrada.SetDataSet(&Q_VencimentosNotaEntrada);
  DBGrid1 = Add<TDBGrid>("DBGrid1");
  DBGrid1->Align = alClient;
  DBGrid1->ReadOnly = true;
  DBGrid1->SetDataSource(&DS_VencimentosNotaEntrada);
  // The list type is spelled out because nested braces alone give the loop no type to deduce.
  // DESCRICAO is selected by the query but gets no column here. Each field name must match a
  // column alias of the SQL.
  for (const auto& [campo, titulo] : std::initializer_list<std::pair<const char*, const char*>>{
           {"ORIGEM", "Origem"}, {"SEQUENCIAL_TITULO_PAGAR", "Chave"}, {"CODIGO_ESPECIE", "Espécie"},
           {"NUMERO_TITULO", "Número Título"}, {"DATA_EMISSAO", "Emissão"}, {"DATA_VENCIMENTO", "Vencimento"},
           {"VALOR", "Valor"}, {"VALOR_ABERTO", "Aberto"}, {"VALOR_LIQUIDADO", "Liquidado"}})
    DBGrid1->AddColumn(campo, titulo);
  OnShow = [this](TObject* s) { FormShow(s); };
}

void TF_Titulo_Pagar_Vencimentos_Notas_Entrada::FormShow(TObject* Sender) {
  TF_Single_Form5::FormShow(Sender);
  // Closing first forces a new execution; with the query left open, a second show for another
  // invoice would keep the rows of the first.
  Q_VencimentosNotaEntrada.Close();
  Q_VencimentosNotaEntrada.Open();
}

void TF_Titulo_Pagar_Vencimentos_Notas_Entrada::Q_VencimentosNotaEntradaBeforeOpen(data::DataSet& /*DataSet*/) {
  // Without an assignment the number is still its default, 0.
  Q_VencimentosNotaEntrada.ParamByName("SEQUENCIAL_NOTA_ENTRADA").SetValue(Variant(pb_Sequencial_Nota_Entrada));
}

void TF_Titulo_Pagar_Vencimentos_Notas_Entrada::Q_VencimentosNotaEntradaAfterOpen(data::DataSet& DataSet) {
  // Thousands separator and two decimals, so 1234.5 is shown with its thousands grouped and as .50
  // at the end. It is applied after each open, when the result's fields are there to receive it.
  for (const char* campo : {"VALOR", "VALOR_ABERTO", "VALOR_LIQUIDADO"}) DataSet.FieldByName(campo).DisplayFormat = ",0.00";
}

}  // namespace korva::finance
