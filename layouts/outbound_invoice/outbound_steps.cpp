#include "layouts/outbound_invoice/outbound_steps.h"

#include <cstdint>

#include "frame/korva_lookups.h"
#include "invoicing/nota_faturada/f_nota_faturada.h"
#include "layouts/engine/note_number.h"
#include "platform/base/format.h"
#include "platform/base/text.h"

namespace korva::layouts {
namespace {

void Reabre(data::Query& query, const std::string& parametro, const Variant& valor) {
  query.Close();
  query.ParamByName(parametro).SetValue(valor);
  query.Open();
}

Variant NotaAtual(TF_Nota_Faturada& form) { return form.Q_Imprime_Nota.FieldByName("SEQUENCIAL_NOTA_SAIDA").Value(); }


void AbreSelecao(TF_Nota_Faturada& form, const std::string& sql, const std::string& filtro) {
  data::Query& selecao = form.Q_Imprime_Nota;
  selecao.Close();
  selecao.SQL.Clear();
  selecao.SQL.SetText(sql);
  selecao.SQL.Add(filtro);
  selecao.SQL.Add(" ORDER BY NOTA_SAIDA.NOTA_SAIDA");
  selecao.Open();
  selecao.First();
}

}  // namespace

void AbreSelecaoNotas(TF_Nota_Faturada& form) {
  AbreSelecao(form, form.sql_impressao,
              " AND NOTA_SAIDA.SEQUENCIAL_NOTA_SAIDA IN (SELECT NUMERO FROM korva.CLAUSULA_IN WHERE CHAVE = 0)");
}

void AbreSelecaoNotasClausula(TF_Nota_Faturada& form, const std::string& selecao) {
  // clausula_in is the screen's own comma list of note keys; anything else in it is refused
  // rather than let into the statement.
  if (form.clausula_in.empty() || form.clausula_in.find_first_not_of("0123456789,") != std::string::npos)
    throw Exception("Seleção de notas inválida: " + form.clausula_in);
  AbreSelecao(form, selecao, " AND NOTA_SAIDA.SEQUENCIAL_NOTA_SAIDA IN (" + form.clausula_in + ")");
}

void DesviaPorEmpresa(TF_Nota_Faturada** formVariable, const std::vector<DesvioEmpresa>& desvios) {
  TF_Nota_Faturada& form = **formVariable;
  data::Query empresa;
  empresa.SQL.Add(" SELECT /*PRG#6197*/ codigo_empresa");
  empresa.SQL.Add("   FROM korva_mat.nota_saida");
  empresa.SQL.Add("  WHERE sequencial_nota_saida = :nota_saida");
  empresa.ParamByName("nota_saida").SetValue(form.Q_Nota_Fiscal.FieldByName("SEQUENCIAL_NOTA_SAIDA").Value());
  empresa.Open();
  if (empresa.IsEmpty()) return;
  const double codigo = empresa.FieldByName("CODIGO_EMPRESA").AsFloat();
  for (const DesvioEmpresa& desvio : desvios) {
    if (desvio.codigoEmpresa != codigo) continue;
    desvio.layout(formVariable);
    Abort();
  }
}

double ObtemNumeroNota(TF_Nota_Faturada& form, bool pulaNumeroZerado) {
  if (form.controla_formulario == 0) {
    const double proximo = ProximoNumeroNota(form.Q_Imprime_Nota.FieldByName("CODIGO_EMPRESA").AsFloat());
    form.numero_nota_inicial = pulaNumeroZerado ? PulaNumeroZerado(proximo) : proximo;
  }
  return form.numero_nota_inicial;
}

std::string NumeroNotaImpresso(double numero, bool ultimosSeis) {
  const std::string texto = IntToStr(static_cast<int64_t>(numero));
  if (ultimosSeis && Length(texto) > 6) return RightStr(texto, 6);
  return FormatFloat("000000", numero);
}

void PreparaItensNota(TF_Nota_Faturada& form, const std::string& calculoFaturamento, const std::string& metodoPorItem) {
  data::Query& itens = form.Q_Item_Nota;
  itens.Close();
  if (calculoFaturamento == metodoPorItem) itens.SQL.SetText(form.Q_Item_Nota_MetodoC.SQL.Text());
  itens.ParamByName("sequencial_nota_saida").SetValue(NotaAtual(form));
  itens.Open();
  itens.First();
}

void PreparaObservacoesNota(TF_Nota_Faturada& form) {
  data::Query& observacao = form.Q_Observacao;
  observacao.Close();
  observacao.SQL.Clear();
  const bool semMarchant = form.Q_VerificaMarchant.FieldByName("QUANTIDADE").AsFloat() <= 0 &&
                           form.Q_VerificaDistribuicao.FieldByName("QUANTIDADE").AsFloat() <= 0;
  observacao.SQL.SetText(semMarchant ? form.Q_Observacao_MetodoC.SQL.Text() : form.Q_ObservacaoMarchant.SQL.Text());
  observacao.ParamByName("sequencial_nota_saida").SetValue(NotaAtual(form));
  observacao.Open();
}

void ReabreDadosNota(TF_Nota_Faturada& form) {
  Reabre(form.Q_Parametros, "CODIGO_EMPRESA", EmpresaAtual());
  form.Q_Frete.Close();
  form.Q_Frete.ParamByName("sequencial_nota_saida").SetValue(NotaAtual(form));
  form.Q_Frete.ParamByName("tipo_frete").SetValue(form.Q_Item_Nota.IsEmpty()
                                                      ? Variant::Null()
                                                      : form.Q_Item_Nota.FieldByName("TIPO_FRETE").Value());
  form.Q_Frete.Open();
  Reabre(form.Q_PesoNota, "sequencial_nota_saida", NotaAtual(form));
}

void RenumeraTitulosNota(TF_Nota_Faturada& form) {
  const data::DataSet& nota = form.Q_Imprime_Nota;
  data::Query& atualiza = form.Q_Atualiza_Titulo;
  atualiza.Close();
  atualiza.ParamByName("nota").SetAsFloat(form.numero_nota_inicial);
  atualiza.ParamByName("sequencial_pedido").SetValue(nota.FieldByName("SEQUENCIAL_PEDIDO").Value());
  atualiza.ParamByName("sequencial_nota_saida").SetValue(nota.FieldByName("SEQUENCIAL_NOTA_SAIDA").Value());
  atualiza.ExecSQL();
}

bool MarcaNotaImpressaCategoria(TF_Nota_Faturada& form, bool preview) {
  const data::DataSet& nota = form.Q_Imprime_Nota;
  if (preview || nota.FieldByName("SITUACAO").AsString() == "I") return false;
  data::Query& atualiza = form.Q_Atualiza_NotaC;
  atualiza.Close();
  atualiza.ParamByName("nota").SetAsFloat(form.numero_nota_inicial);
  atualiza.ParamByName("empresa").SetValue(nota.FieldByName("CODIGO_EMPRESA").Value());
  atualiza.ParamByName("sequencial_pedido").SetValue(nota.FieldByName("SEQUENCIAL_PEDIDO").Value());
  atualiza.ParamByName("sequencial_nota_saida").SetValue(nota.FieldByName("SEQUENCIAL_NOTA_SAIDA").Value());
  atualiza.ParamByName("serie").SetValue(nota.FieldByName("SERIE_CATEGORIA").Value());
  atualiza.ParamByName("especie").SetValue(nota.FieldByName("ESPECIE_CATEGORIA").Value());
  atualiza.ExecSQL();
  if (form.controla_formulario > 0) form.numero_nota_inicial += 1;
  return true;
}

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

}  // namespace korva::layouts
