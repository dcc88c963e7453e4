#include "layouts/manual_invoice/impressao_nota_saida_avulsa_servico_tovarelos.h"

#include "frame/korva_text.h"
#include "frame/utils/accents.h"
#include "frame/utils/string_utils.h"
#include "layouts/engine/print_run.h"
#include "layouts/manual_invoice/nota_avulsa.h"
#include "layouts/outbound_invoice/text_lines.h"
#include "platform/base/exceptions.h"
#include "platform/base/format.h"
#include "platform/base/text.h"
#include "platform/data/query.h"

namespace korva {
namespace {

constexpr const char* kMoney = "###,###,##0.00";
constexpr const char* kQuantidade = "00#.###";
// The form's item area: lines 22 to 45; reaching line 46 continues the note on a new form.
constexpr int kPrimeiraLinhaItens = 22;
constexpr int kLimiteItens = 46;

// The selected manual service notes (CHAVE 3), the customer as its entity code and name, its
// person type from the entity and its document as the customer's CGC (none abroad).
std::string NotasServicoSql() {
  std::string sql = layouts::NotasAvulsasComCodigoSql("", ", ENTIDADE.TIPO_ENTIDADE TIPO_PESSOA_ENTIDADE, "
                                                          "DECODE(ENTIDADE.UF, 'EX', NULL, CLIENTE.CGC) CNPJ_CLIENTE");
  sql = layouts::TrocaTrecho(sql, "WHERE CHAVE = 0", "WHERE CHAVE = 3");
  return sql + "\n ORDER BY NOTA_SAIDA.SEQUENCIAL_NOTA_SAIDA";
}

constexpr const char* kItensSql = R"(SELECT LPAD(CODIGO_PRODUTO, 6, '0') CODIGO_PRODUTO,
       DECODE(CODIGO_UNIDADE_MEDIDA, 'KG', PESO, QUANTIDADE) QUANTIDADE,
       VALOR_UNITARIO, VALOR_TOTAL, DESCRICAO
  FROM korva_mat.ITEM_NOTA_SERVICO
 WHERE SEQUENCIAL_NOTA_SAIDA = :SEQUENCIAL_NOTA_SAIDA
 ORDER BY SEQUENCIAL_ITEM_NOTA_SERVICO)";

constexpr const char* kTributacaoSql = R"(SELECT DISTINCT BASE_CALCULO, ALIQUOTA, IMPOSTO_DEBITADO
  FROM korva_fis.TRIBUTACAO_SAIDA
 WHERE SEQUENCIAL_NOTA_SAIDA = :SEQUENCIAL_NOTA_SAIDA
   AND CODIGO_TIPO_IMPOSTO = 11
   AND CODIGO_TIPO_TRIBUTACAO = 1)";

std::string Documento(const std::string& cnpj, const std::string& tipoPessoa) {
  if (tipoPessoa == "J")
    return Copy(cnpj, 1, 2) + "." + Copy(cnpj, 3, 3) + "." + Copy(cnpj, 6, 3) + "/" + Copy(cnpj, 9, 4) + "-" +
           Copy(cnpj, 13, 2);
  return Copy(cnpj, 1, 3) + "." + Copy(cnpj, 4, 3) + "." + Copy(cnpj, 7, 3) + "-" + Copy(cnpj, 10, 2);
}

std::string Valor(const char* mask, const data::Field& field, int width) {
  return AlinhaDireita(FormatFloat(mask, field.AsFloat()), width);
}

// One run over the selected notes: the current line and whether the note's head is on paper.
class ImpressaoServico {
 public:
  explicit ImpressaoServico(print::TRDprint& printer) : printer_(printer) {}

  void ImprimeNota(data::Query& nota) {
    nota_ = &nota;
    cabecalhoImpresso_ = false;
    linha_ = 55;
    ImprimeCabecalhoServico();
    cabecalhoImpresso_ = true;
    ImprimeItens();
    if (linha_ < 47) linha_ = 47;
    ImprimeObservacao();
    if (linha_ < 54) linha_ = 54;
    ImprimeTributacao();
    MarcaAutorizada();
  }

 private:
  const data::Field& Campo(const char* nome) const { return nota_->FieldByName(nome); }

  // The head of the form, once the current line reaches the end of the item area: on a new form
  // when this note's head is already printed.
  void ImprimeCabecalhoServico() {
    if (linha_ < kLimiteItens) return;
    if (!nota_->Eof() && cabecalhoImpresso_) printer_.Novapagina();
    printer_.Imp(13, 2, AlinhaEsquerda(Campo("DESCRICAO_NATUREZA_OPERACAO").AsString(), 30));
    printer_.Imp(13, 42, Campo("CODIGO_NATUREZA_OPERACAO").AsString());
    printer_.Imp(13, 60,
                 Campo("DATA_EMISSAO").IsNull() ? "" : FormatDateTime("dd/mm/yyyy", Campo("DATA_EMISSAO").AsDateTime()));
    printer_.ImpF(13, 140, Campo("NOTA_SAIDA").AsString(), {print::Fonte::comp17});
    printer_.Imp(16, 13, Campo("NOME_CLIENTE").AsString());
    printer_.Imp(17, 13, Campo("ENDERECO_CLIENTE").AsString());
    printer_.Imp(17, 100, Campo("CIDADE_CLIENTE").AsString());
    printer_.Imp(17, 150, Campo("UF_CLIENTE").AsString());
    printer_.Imp(18, 13, Documento(Campo("CNPJ_CLIENTE").AsString(), Campo("TIPO_PESSOA_ENTIDADE").AsString()));
    printer_.Imp(18, 75, Campo("INSCRICAO_ESTADUAL_CLIENTE").AsString());
    linha_ = kPrimeiraLinhaItens;
  }

  void Avanca() {
    ++linha_;
    ImprimeCabecalhoServico();
  }

  void ImprimeItens() {
    data::Query itens;
    itens.SQL.SetText(kItensSql);
    itens.ParamByName("SEQUENCIAL_NOTA_SAIDA").SetValue(Campo("SEQUENCIAL_NOTA_SAIDA").Value());
    itens.Open();
    linha_ = kPrimeiraLinhaItens;
    for (; !itens.Eof(); itens.Next()) {
      const std::string descricao = JuntaLinhas(RetiraAcentos(itens.FieldByName("DESCRICAO").AsString()));
      printer_.Imp(linha_, 1, AlinhaDireita(itens.FieldByName("CODIGO_PRODUTO").AsString(), 7));
      if (itens.FieldByName("QUANTIDADE").AsFloat() != 0)
        printer_.Imp(linha_, 20, Valor(kQuantidade, itens.FieldByName("QUANTIDADE"), 7));
      printer_.Imp(linha_, 31, AlinhaEsquerda(Copy(descricao, 1, 84), 84));
      for (int inicio = 85; inicio <= 253 && Length(descricao) >= inicio; inicio += 84) {
        Avanca();
        printer_.Imp(linha_, 31, Copy(descricao, inicio, 84));
      }
      printer_.Imp(linha_, 124, Valor(kMoney, itens.FieldByName("VALOR_UNITARIO"), 10));
      printer_.Imp(linha_, 150, Valor(kMoney, itens.FieldByName("VALOR_TOTAL"), 10));
      Avanca();
    }
    itens.Close();
  }

  // OBSERVACOES_CORPO in three pieces of 140 characters, each from the line after the last line
  // of the one before; the observation never starts a form.
  void ImprimeObservacao() {
    if (Campo("OBSERVACOES_CORPO").IsNull()) return;
    const std::string observacao = Campo("OBSERVACOES_CORPO").AsString();
    bool primeira = true;
    for (int inicio = 1; inicio <= 281; inicio += 140) {
      const std::string parte = Copy(observacao, inicio, 140);
      if (parte.empty()) continue;
      if (!primeira) ++linha_;
      layouts::ImprimeTextoEmLinhas(printer_, parte, linha_, 2);
      primeira = false;
    }
  }

  void ImprimeTributacao() {
    data::Query tributacao;
    tributacao.SQL.SetText(kTributacaoSql);
    tributacao.ParamByName("SEQUENCIAL_NOTA_SAIDA").SetValue(Campo("SEQUENCIAL_NOTA_SAIDA").Value());
    tributacao.Open();
    printer_.Imp(linha_, 30, Valor(kMoney, tributacao.FieldByName("BASE_CALCULO"), 7));
    printer_.Imp(linha_, 48, Valor(kQuantidade, tributacao.FieldByName("ALIQUOTA"), 7));
    printer_.Imp(linha_, 79, Valor(kMoney, tributacao.FieldByName("IMPOSTO_DEBITADO"), 10));
    tributacao.Close();
    printer_.Imp(linha_, 150, Valor(kMoney, Campo("VALOR_TOTAL"), 10));
  }

  void MarcaAutorizada() {
    data::Query marca;
    marca.SQL.Add("UPDATE korva_nfe.nota_fiscal t");
    marca.SQL.Add("SET t.situacao = 'A'");
    marca.SQL.Add("WHERE t.id_nota_fiscal in (  SELECT s.id_nota_fiscal");
    marca.SQL.Add("FROM korva_mat.nota_saida s");
    marca.SQL.Add("WHERE s.sequencial_nota_saida = :sequencial_nota_saida )");
    marca.ParamByName("sequencial_nota_saida").SetValue(Campo("SEQUENCIAL_NOTA_SAIDA").Value());
    marca.ExecSQL();
  }

  print::TRDprint& printer_;
  data::Query* nota_ = nullptr;
  int linha_ = 0;
  bool cabecalhoImpresso_ = false;
};

}  // namespace

void ImpressaoNotaSaidaAvulsaServicoTovarelos(void* /*owner*/, print::TRDprint* printer) {
  if (printer == nullptr) throw Exception("Componente de impressão não informado.");
  layouts::RunSetup setup{layouts::PrinterStep::PrinterSetup,
                          {64, 165, print::FonteTamanho::S20cpp, print::TamanhoLPP::Oito, true},
                          NotasServicoSql()};
  ImpressaoServico impressao(*printer);
  layouts::ImprimeNotas(setup, *printer, [&](data::Query& nota) { impressao.ImprimeNota(nota); });
}

}  // namespace korva
