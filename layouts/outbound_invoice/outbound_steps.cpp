/*
 * Supplies the steps that layouts run around printing a note: selecting the notes, detouring to
 * another company's layout, obtaining the number, opening the per-note queries and writing the
 * result back. They share state through the form: AbreSelecao leaves Q_Imprime_Nota on its first
 * row, and later steps take the note's key from the current row and, where they record a number,
 * take it from numero_nota_inicial. A layout therefore obtains the number before it prints, opens
 * the items before the freight query, and writes back before it moves the cursor.
 */
#include "layouts/outbound_invoice/outbound_steps.h"

#include <cstdint>

#include "frame/korva_lookups.h"
#include "invoicing/nota_faturada/f_nota_faturada.h"
#include "layouts/engine/note_number.h"
#include "layouts/outbound_invoice/nota_por_job.h"
#include "platform/base/format.h"
#include "platform/base/text.h"
#include "platform/ui/dialogs.h"

namespace korva::layouts {
namespace {

void Reabre(data::Query& query, const std::string& parametro, const Variant& valor) {
  query.Close();
  query.ParamByName(parametro).SetValue(valor);
  query.Open();
}

Variant NotaAtual(TF_Nota_Faturada& form) { return form.Q_Imprime_Nota.FieldByName("SEQUENCIAL_NOTA_SAIDA").Value(); }


// `sql` must end inside a WHERE clause and hold no ORDER BY, because the filter starts with AND
// and the order is appended last. `tabela` must be the name that statement gives the note table.
void AbreSelecao(TF_Nota_Faturada& form, const std::string& sql, const std::string& filtro,
                 const std::string& tabela = "NOTA_SAIDA") {
  data::Query& selecao = form.Q_Imprime_Nota;
  selecao.Close();
  selecao.SQL.Clear();
  selecao.SQL.SetText(sql);
  selecao.SQL.Add(filtro);
  selecao.SQL.Add(" ORDER BY " + tabela + ".NOTA_SAIDA");
  selecao.Open();
  selecao.First();
}

// The invoicing type of the note: 4 services, 5 the other notes of category 150, 3 goods.
int TipoFaturamento(const data::DataSet& note) {
  const std::string especie = note.FieldByName("ESPECIE").AsString();
  const std::string categoria = note.FieldByName("CATEGORIA_PEDIDO_NOTA").AsString();
  // Species and category must both match: "NS" with category 150 falls through to 3.
  if (especie == "NS" && categoria == "99") return 4;
  if (especie == "NA" && categoria == "150") return 5;
  return 3;
}

bool Nulo(const data::DataSet& row, const char* name) {
  const data::Field* field = row.FindField(name);
  return field == nullptr || field->IsNull();
}

}  // namespace

// The keys must already be in korva.CLAUSULA_IN under CHAVE 0 when this runs; without them the
// selection opens empty.
void AbreSelecaoNotas(TF_Nota_Faturada& form) {
  AbreSelecao(form, form.sql_impressao,
              " AND NOTA_SAIDA.SEQUENCIAL_NOTA_SAIDA IN (SELECT NUMERO FROM korva.CLAUSULA_IN WHERE CHAVE = 0)");
}

void AbreSelecaoNotasClausula(TF_Nota_Faturada& form, const std::string& selecao, const std::string& tabela) {
  // clausula_in is the screen's own comma list of note keys; anything else in it is refused
  // rather than let into the statement.
  if (form.clausula_in.empty() || form.clausula_in.find_first_not_of("0123456789,") != std::string::npos)
    throw Exception("Seleção de notas inválida: " + form.clausula_in);
  // With "12,15" and the alias NS this adds " AND NS.SEQUENCIAL_NOTA_SAIDA IN (12,15)". An empty
  // list is refused above, as "IN ()" is not valid SQL.
  AbreSelecao(form, selecao, " AND " + tabela + ".SEQUENCIAL_NOTA_SAIDA IN (" + form.clausula_in + ")", tabela);
}

// Decides for the whole run by the one note at the cursor. When a company matches, this function
// does not return: the other layout prints and Abort unwinds the caller, so code after the call
// runs only when no detour applies.
std::string DesviaPorEmpresa(TF_Nota_Faturada** formVariable, const std::vector<DesvioEmpresa>& desvios,
                             bool comEstado) {
  TF_Nota_Faturada& form = **formVariable;
  const data::Query& cursor = form.Q_Nota_Fiscal;
  if (!cursor.Active() || cursor.IsEmpty()) return "";
  data::Query empresa;
  if (comEstado) {
    empresa.SQL.Add(" SELECT /*PRG#6197*/ ns.codigo_empresa, e.uf");
    empresa.SQL.Add("   FROM korva_mat.nota_saida ns,");
    empresa.SQL.Add("        korva_fis.empresa e");
    empresa.SQL.Add("  WHERE ns.sequencial_nota_saida = :nota_saida");
    empresa.SQL.Add("   and  e.codigo_empresa = ns.codigo_empresa");
  } else {
    empresa.SQL.Add(" SELECT /*PRG#6197*/ codigo_empresa");
    empresa.SQL.Add("   FROM korva_mat.nota_saida");
    empresa.SQL.Add("  WHERE sequencial_nota_saida = :nota_saida");
  }
  empresa.ParamByName("nota_saida").SetValue(cursor.FieldByName("SEQUENCIAL_NOTA_SAIDA").Value());
  empresa.Open();
  if (empresa.IsEmpty()) return "";
  const double codigo = empresa.FieldByName("CODIGO_EMPRESA").AsFloat();
  for (const DesvioEmpresa& desvio : desvios) {
    if (desvio.codigoEmpresa != codigo) continue;
    desvio.layout(formVariable);
    Abort();
  }
  return comEstado ? empresa.FieldByName("UF").AsString() : "";
}

// With controla_formulario 0 each call draws another number, so call it once a note. The skip
// matters on forms that show the last six digits, where 1000000 would print as "000000".
double ObtemNumeroNota(TF_Nota_Faturada& form, bool pulaNumeroZerado) {
  if (form.controla_formulario == 0) {
    const double proximo = ProximoNumeroNota(form.Q_Imprime_Nota.FieldByName("CODIGO_EMPRESA").AsFloat());
    form.numero_nota_inicial = pulaNumeroZerado ? PulaNumeroZerado(proximo) : proximo;
  }
  return form.numero_nota_inicial;
}

// 42 gives "000042"; 1234567 gives "234567" with `ultimosSeis` and "1234567" without, since the
// mask only sets a minimum width.
std::string NumeroNotaImpresso(double numero, bool ultimosSeis) {
  const std::string texto = IntToStr(static_cast<int64_t>(numero));
  if (ultimosSeis && Length(texto) > 6) return RightStr(texto, 6);
  return FormatFloat("000000", numero);
}

void PreparaItensNota(TF_Nota_Faturada& form, const std::string& calculoFaturamento, const std::string& metodoPorItem) {
  data::Query& itens = form.Q_Item_Nota;
  itens.Close();
  // The text is replaced while the query is closed and before the parameter is bound, so the other
  // statement must take the same sequencial_nota_saida parameter.
  if (calculoFaturamento == metodoPorItem) itens.SQL.SetText(form.Q_Item_Nota_MetodoC.SQL.Text());
  itens.ParamByName("sequencial_nota_saida").SetValue(NotaAtual(form));
  itens.Open();
  itens.First();
}

void PreparaObservacoesNota(TF_Nota_Faturada& form) {
  data::Query& observacao = form.Q_Observacao;
  observacao.Close();
  observacao.SQL.Clear();
  // One positive count is enough for the Marchant statement: 0 and 0 choose Q_Observacao_MetodoC,
  // 0 and 2 choose Q_ObservacaoMarchant. Both count queries must be open before this.
  const bool semMarchant = form.Q_VerificaMarchant.FieldByName("QUANTIDADE").AsFloat() <= 0 &&
                           form.Q_VerificaDistribuicao.FieldByName("QUANTIDADE").AsFloat() <= 0;
  observacao.SQL.SetText(semMarchant ? form.Q_Observacao_MetodoC.SQL.Text() : form.Q_ObservacaoMarchant.SQL.Text());
  observacao.ParamByName("sequencial_nota_saida").SetValue(NotaAtual(form));
  observacao.Open();
}

// Needs Q_Item_Nota open, because AbreFreteNota reads the freight type there. With `pesoNota`
// false, Q_PesoNota keeps whatever it held.
void ReabreDadosNota(TF_Nota_Faturada& form, bool pesoNota) {
  Reabre(form.Q_Parametros, "CODIGO_EMPRESA", EmpresaAtual());
  AbreFreteNota(form);
  if (pesoNota) Reabre(form.Q_PesoNota, "sequencial_nota_saida", NotaAtual(form));
}

void AbreFreteNota(TF_Nota_Faturada& form) {
  form.Q_Frete.Close();
  form.Q_Frete.ParamByName("sequencial_nota_saida").SetValue(NotaAtual(form));
  form.Q_Frete.ParamByName("tipo_frete").SetValue(form.Q_Item_Nota.IsEmpty()
                                                      ? Variant::Null()
                                                      : form.Q_Item_Nota.FieldByName("TIPO_FRETE").Value());
  form.Q_Frete.Open();
}

// Call this before the marking step: with controla_formulario above 0, marking moves
// numero_nota_inicial on, and the receivables would then take the next note's number.
void RenumeraTitulosNota(TF_Nota_Faturada& form) {
  const data::DataSet& nota = form.Q_Imprime_Nota;
  data::Query& atualiza = form.Q_Atualiza_Titulo;
  atualiza.Close();
  atualiza.ParamByName("nota").SetAsFloat(form.numero_nota_inicial);
  atualiza.ParamByName("sequencial_pedido").SetValue(nota.FieldByName("SEQUENCIAL_PEDIDO").Value());
  atualiza.ParamByName("sequencial_nota_saida").SetValue(nota.FieldByName("SEQUENCIAL_NOTA_SAIDA").Value());
  atualiza.ExecSQL();
}

// A preview, or a note already in state "I", leaves both the database and numero_nota_inicial
// alone, so no form number is used up.
bool MarcaNotaImpressaCategoria(TF_Nota_Faturada& form, bool preview) {
  if (preview || form.Q_Imprime_Nota.FieldByName("SITUACAO").AsString() == "I") return false;
  GravaNotaCategoria(form);
  return true;
}

void GravaNotaCategoria(TF_Nota_Faturada& form) {
  const data::DataSet& nota = form.Q_Imprime_Nota;
  data::Query& atualiza = form.Q_Atualiza_NotaC;
  atualiza.Close();
  atualiza.ParamByName("nota").SetAsFloat(form.numero_nota_inicial);
  atualiza.ParamByName("empresa").SetValue(nota.FieldByName("CODIGO_EMPRESA").Value());
  atualiza.ParamByName("sequencial_pedido").SetValue(nota.FieldByName("SEQUENCIAL_PEDIDO").Value());
  atualiza.ParamByName("sequencial_nota_saida").SetValue(nota.FieldByName("SEQUENCIAL_NOTA_SAIDA").Value());
  atualiza.ParamByName("serie").SetValue(nota.FieldByName("SERIE_CATEGORIA").Value());
  atualiza.ParamByName("especie").SetValue(nota.FieldByName("ESPECIE_CATEGORIA").Value());
  atualiza.ExecSQL();
  // Moves on only after ExecSQL has returned; if that throws, the number stays with this note.
  if (form.controla_formulario > 0) form.numero_nota_inicial += 1;
}

// Takes its keys from the current selection row, so call it before Next. With controla_formulario
// 1 and number 500 it writes 500 and leaves 501 for the next note; with 0 the counter stays and
// ObtemNumeroNota draws the next.
void MarcaNotaImpressa(TF_Nota_Faturada& form) {
  data::Query& atualiza = form.Q_Atualiza_Nota;
  const data::DataSet& nota = form.Q_Imprime_Nota;
  atualiza.Close();
  atualiza.ParamByName("nota").SetAsFloat(form.numero_nota_inicial);
  atualiza.ParamByName("empresa").SetValue(nota.FieldByName("CODIGO_EMPRESA").Value());
  atualiza.ParamByName("sequencial_pedido").SetValue(nota.FieldByName("SEQUENCIAL_PEDIDO").Value());
  atualiza.ParamByName("sequencial_nota_saida").SetValue(nota.FieldByName("SEQUENCIAL_NOTA_SAIDA").Value());
  atualiza.ExecSQL();
  if (form.controla_formulario > 0) form.numero_nota_inicial += 1;
}

std::optional<std::string> PortaTipoFaturamento(const data::DataSet& note) {
  data::Query porta("Data_Base");
  porta.SQL.Add("SELECT porta_impressora FROM korva_ven.TIPO_FATURAMENTO WHERE id_tipo_faturamento = :tipo");
  porta.ParamByName("tipo").SetValue(Variant(TipoFaturamento(note)));
  porta.Open();
  if (porta.IsEmpty()) return std::nullopt;
  return porta.FieldByName("porta_impressora").AsString();
}

std::string DocumentoTransportadoraEntidade(const data::DataSet& note, const std::string& comentario) {
  // A note without a carrier key and a carrier without an entity both fall through to the note's
  // own field below.
  if (!Nulo(note, "SEQUENCIAL_TRANSPORTADORA")) {
    data::Query entidade("Data_Base");
    entidade.SQL.Add(" SELECT " + comentario + (comentario.empty() ? "" : " ") + "E.TIPO_ENTIDADE, E.CPF_CNPJ ");
    entidade.SQL.Add(" FROM KORVA_VEN.ENTIDADE E, ");
    entidade.SQL.Add(" KORVA_VEN.TRANSPORTADORA T ");
    entidade.SQL.Add(" WHERE T.SEQUENCIAL_TRANSPORTADORA = :SEQUENCIAL_TRANSP ");
    entidade.SQL.Add(" AND E.ID_ENTIDADE = T.ID_ENTIDADE ");
    entidade.ParamByName("SEQUENCIAL_TRANSP").SetValue(note.FieldByName("SEQUENCIAL_TRANSPORTADORA").Value());
    entidade.Open();
    if (!entidade.IsEmpty())
      return DocumentoPessoa(entidade.FieldByName("TIPO_ENTIDADE").AsString() == "J" ? "J" : "F",
                             entidade.FieldByName("CPF_CNPJ").AsString());
  }
  return DocumentoPessoa("J", note.FieldByName("CGC_TRANSPORTADORA").AsString());
}

void MarcaNotaImpressaSerieEmpresa(TF_Nota_Faturada& form) {
  const data::DataSet& note = form.Q_Imprime_Nota;
  data::Query parametros("Data_Base");
  parametros.SQL.Add("SELECT controla_numeracao_nota, serie FROM korva_ven.parametros WHERE codigo_empresa = :empresa");
  parametros.ParamByName("empresa").SetValue(note.FieldByName("CODIGO_EMPRESA").Value());
  parametros.Open();
  // A note already printed stops here, so the series and print date on record stay.
  if (note.FieldByName("SITUACAO").AsString() == "I") return;
  // The registered series counts only with a nonzero flag: flag 1 and series "2" give "2"; flag 0,
  // a null flag or no row give "1".
  const bool numera = !parametros.IsEmpty() && !Nulo(parametros, "controla_numeracao_nota") &&
                     parametros.FieldByName("controla_numeracao_nota").AsFloat() != 0;
  const Variant serie = numera ? parametros.FieldByName("serie").Value() : Variant(std::string("1"));
  MarcaNotaImpressaSerie("", note, serie);
}

// Both updates and the COMMIT travel as one block, so an error in either update ends it before the
// commit. The COMMIT also makes permanent whatever else the session had pending.
void MarcaNotaImpressaSerie(const std::string& comentario, const data::DataSet& note, const Variant& serie) {
  data::Query marca("Data_Base");
  marca.SQL.Add(" BEGIN ");
  marca.SQL.Add(" UPDATE " + comentario + " KORVA_MAT.NOTA_SAIDA ");
  marca.SQL.Add("    SET SITUACAO = 'I', ");
  marca.SQL.Add("        SERIE    = :serie  ");
  marca.SQL.Add("  WHERE SEQUENCIAL_NOTA_SAIDA = :sequencial_nota_saida; ");
  marca.SQL.Add(" UPDATE " + comentario + " KORVA_VEN.PEDIDO ");
  marca.SQL.Add("    SET DATA_IMPRESSAO_NOTA = SYSDATE ");
  marca.SQL.Add("  WHERE SEQUENCIAL_PEDIDO = :sequencial_pedido; ");
  marca.SQL.Add(" COMMIT; ");
  marca.SQL.Add(" END; ");
  marca.ParamByName("serie").SetValue(serie);
  marca.ParamByName("sequencial_nota_saida").SetValue(note.FieldByName("SEQUENCIAL_NOTA_SAIDA").Value());
  marca.ParamByName("sequencial_pedido").SetValue(note.FieldByName("SEQUENCIAL_PEDIDO").Value());
  marca.ExecSQL();
}

// Unlike MarcaNotaImpressaSerieEmpresa, this does not test SITUACAO, so a note in state "I" has
// its series and print date written again.
void MarcaNotaImpressaSerieObrigatoria(TF_Nota_Faturada& form, const std::string& comentario) {
  const data::DataSet& note = form.Q_Imprime_Nota;
  data::Query parametros("Data_Base");
  parametros.SQL.Add("SELECT " + comentario + " serie FROM korva_ven.parametros ");
  parametros.SQL.Add(" WHERE codigo_empresa = :empresa ");
  parametros.ParamByName("empresa").SetValue(note.FieldByName("CODIGO_EMPRESA").Value());
  parametros.Open();
  if (parametros.IsEmpty() || Nulo(parametros, "serie")) {
    MessageDlg("É necessário informar a Série no Cadastro de Parâmetros de Vendas, na aba Faturamento, para a "
               "empresa " + FormatFloat("0", note.FieldByName("CODIGO_EMPRESA").AsFloat()) + ".",
               mtWarning, TMsgDlgButtons{mbOK});
    // Abort throws, so the marking below is reached only with a series.
    Abort();
  }
  MarcaNotaImpressaSerie(comentario, note, parametros.FieldByName("serie").Value());
}

}  // namespace korva::layouts
