#include "layouts/duplicata/impressao_duplicata_morvaldi.h"

#include "frame/utils/number_utils.h"
#include "frame/utils/string_utils.h"
#include "invoicing/nota_faturada/f_nota_faturada.h"
#include "layouts/duplicata/composed_duplicata.h"
#include "platform/base/datetime.h"
#include "platform/base/exceptions.h"
#include "platform/base/format.h"
#include "platform/base/text.h"
#include "platform/ui/dialogs.h"

namespace korva {
namespace {

using layouts::DuplicataCampo;
using layouts::DuplicataPagina;
using layouts::TextoColuna;
using Texto = std::optional<std::string>;

const print::FontSet kNormal{};
const print::FontSet kComp12{print::Fonte::comp12};
const print::FontSet kComp17{print::Fonte::comp17};

// The open receivables listed under CHAVE 2 with the buyer, the billing place, the collection
// species, the representative and the day the note left.
constexpr const char* kSqlDuplicatas = R"(SELECT /*PRG#5120*/ T.SEQUENCIAL_TITULO_RECEBER, T.NUMERO_TITULO, T.DATA_EMISSAO,
       DECODE(C.IMPRESSAO_VENCIMENTO_FAT, 'O', T.DATA_VENCIMENTO_ORIGINAL, T.DATA_VENCIMENTO) DATA_VENCIMENTO,
       T.VALOR, T.DESCONTO, T.DATA_DESCONTO, E.DESCRICAO DESCRICAO_ESPECIE_COBRANCA, CL.RAZAO_SOCIAL,
       CL.ENDERECO || ' ' || CL.NUMERO ENDERECO, CL.CEP, CL.CGC, CL.TIPO_PESSOA, CL.INSCRICAO_ESTADUAL,
       CL.ENDERECO_COBRANCA || NVL2(CL.NUMERO_COBRANCA, ' ' || CL.NUMERO_COBRANCA, NULL)
         || NVL2(CL.CEP_COBRANCA, ' - CEP.' || CL.CEP_COBRANCA, NULL)
         || NVL2(CL.CIDADE_COBRANCA, ' - ' || CL.CIDADE_COBRANCA, NULL)
         || NVL2(CL.UF_COBRANCA, '-' || CL.UF_COBRANCA, NULL) PRACA_PAGAMENTO,
       NVL(CL.BAIRRO_COBRANCA, NVL(CL.BAIRRO, ' - ')) BAIRRO_COBRANCA, CL.CIDADE DESCRICAO, CL.UF,
       DECODE(R.CODIGO_REPRESENTANTE, NULL, NULL, R.CODIGO_REPRESENTANTE || ' - ' || R.RAZAO_SOCIAL) REPRESENTANTE,
       DECODE(B.CODIGO_BANCO, NULL, NULL, B.CODIGO_BANCO || ' - ' || B.NOME_BANCO) BANCO,
       T.ABATIMENTO, TO_CHAR(NF.DATA_SAIDA, 'DD') NOTA_DIA_SAIDA
  FROM korva_fin.TITULO_RECEBER T, korva_fin.CLIENTE CL, korva_fin.ESPECIE_COBRANCA E, korva.CONFIG_KORVA C,
       korva_fin.REPRESENTANTE R, korva_fin.BANCO B, korva_fin.RELACIONAMENTO_TITULO_RECEBER RT,
       korva_mat.NOTA_SAIDA NF
 WHERE CL.CODIGO_CLIENTE = T.CODIGO_CLIENTE
   AND E.ID_ESPECIE_COBRANCA = T.ID_ESPECIE_COBRANCA
   AND R.CODIGO_REPRESENTANTE (+) = T.CODIGO_REPRESENTANTE
   AND B.CODIGO_BANCO (+) = T.CODIGO_BANCO
   AND RT.SEQUENCIAL_TITULO_RECEBER (+) = T.SEQUENCIAL_TITULO_RECEBER
   AND NF.SEQUENCIAL_NOTA_SAIDA (+) = RT.SEQUENCIAL_NOTA_SAIDA
   AND T.DATA_BAIXA IS NULL
   AND T.SEQUENCIAL_TITULO_RECEBER IN (SELECT NUMERO FROM KORVA.CLAUSULA_IN WHERE CHAVE = 2)
 ORDER BY T.SEQUENCIAL_TITULO_RECEBER)";

// A collection instruction that changes the rebate, on a receivable whose order carries a
// contractual discount.
constexpr const char* kSqlAcordo = R"(SELECT /*PRG#5120*/ COUNT(*) QUANTIDADE
  FROM korva_fin.INSTRUCAO_TITULO IT, korva_fin.INSTRUCAO_COBRANCA IC
 WHERE IT.SEQUENCIAL_TITULO_RECEBER = :sequencial_titulo_receber
   AND IC.CODIGO_INSTRUCAO = IT.CODIGO_INSTRUCAO
   AND IC.CAMPO_MODIFICACAO = 'A'
   AND EXISTS (SELECT 1 FROM korva_fin.RELACIONAMENTO_TITULO_RECEBER RT, korva_ven.ITEM_PEDIDO IP
                WHERE RT.SEQUENCIAL_TITULO_RECEBER = IT.SEQUENCIAL_TITULO_RECEBER
                  AND IP.SEQUENCIAL_PEDIDO = RT.SEQUENCIAL_PEDIDO
                  AND IP.DESCONTO_CONTRATUAL > 0))";

// The rural property of the counter sale the receivable comes from.
constexpr const char* kSqlPropriedade = R"(SELECT /*PRG#5120*/ P.INSCRICAO_PRODUTOR, P.ENDERECO, P.CIDADE, P.CEP, P.UF
  FROM korva_fin.RELACIONAMENTO_TITULO_RECEBER RT, korva_fin.VENDA_PDV V, korva_coop.PROPRIEDADE_RURAL P
 WHERE RT.SEQUENCIAL_TITULO_RECEBER = :sequencial_titulo_receber
   AND V.ID_VENDA_PDV = RT.ID_VENDA_PDV
   AND P.ID_PROPRIEDADE_RURAL = V.ID_PROPRIEDADE_RURAL)";

double Numero(const data::DataSet& row, const char* name) { return row.FieldByName(name).AsFloat(); }

// The property's column when the property has it, else the row's.
std::string DaPropriedade(const DuplicataPagina& page, const char* propriedade, const char* linha) {
  if (page.extras.propriedade != nullptr && !page.extras.propriedade->IsEmpty()) {
    const std::string valor = page.extras.propriedade->FieldByName(propriedade).AsString();
    if (!valor.empty()) return valor;
  }
  return TextoColuna(page.row, linha);
}

const std::vector<DuplicataCampo>& Campos() {
  static const std::vector<DuplicataCampo> campos = {
      {7, 56, kNormal, [](const DuplicataPagina& p) -> Texto { return layouts::DataPorExtenso(p.row, "data_emissao"); }},
      {9, 7, kNormal,
       [](const DuplicataPagina& p) -> Texto {
         return UpperCase(MesPorExtenso(MonthOf(p.row.FieldByName("data_emissao").AsDateTime())));
       }},
      {9, 22, kNormal,
       [](const DuplicataPagina& p) -> Texto {
         return std::to_string(YearOf(p.row.FieldByName("data_emissao").AsDateTime()));
       }},
      {11, 29, kComp17, "numero_titulo"},
      {11, 38, kNormal, [](const DuplicataPagina&) -> Texto { return "R$"; }},
      {11, 41, kNormal, [](const DuplicataPagina& p) -> Texto { return layouts::Valor(Numero(p.row, "valor"), 10); }},
      {11, 53, kComp17, "numero_titulo"},
      {11, 62, kComp12, layouts::VencimentoOuApresentacao},
      {13, 36, kComp17,
       [](const DuplicataPagina& p) -> Texto {
         const double abatimento = Numero(p.row, "abatimento");
         if (abatimento <= 0) return std::nullopt;
         return "R$ " + layouts::Valor(abatimento) + " " + p.extras.referencia;
       }},
      {13, 38, kNormal,
       [](const DuplicataPagina& p) -> Texto {
         if (Numero(p.row, "abatimento") > 0 || Numero(p.row, "desconto") <= 0) return std::nullopt;
         return layouts::Valor(Numero(p.row, "desconto"));
       }},
      {13, 60, kNormal,
       [](const DuplicataPagina& p) -> Texto {
         if (Numero(p.row, "abatimento") > 0 || Numero(p.row, "desconto") <= 0) return std::nullopt;
         return TextoColuna(p.row, "data_desconto");
       }},
      {14, 38, kComp17, [](const DuplicataPagina& p) -> Texto { return p.form.CondEspeciais; }},
      {15, 39, kNormal, "razao_social"},
      {16, 39, kNormal, [](const DuplicataPagina& p) -> Texto { return DaPropriedade(p, "ENDERECO", "endereco"); }},
      {17, 39, kNormal, [](const DuplicataPagina& p) -> Texto { return DaPropriedade(p, "CIDADE", "descricao"); }},
      {17, 66, kComp17, [](const DuplicataPagina& p) -> Texto { return DaPropriedade(p, "CEP", "cep"); }},
      {17, 77, kComp17, [](const DuplicataPagina& p) -> Texto { return DaPropriedade(p, "UF", "uf") + " "; }},
      {18, 39, kComp17,
       [](const DuplicataPagina& p) -> Texto { return Copy(TextoColuna(p.row, "praca_pagamento"), 1, 70); }},
      {19, 39, kComp17,
       [](const DuplicataPagina& p) -> Texto { return Copy(TextoColuna(p.row, "bairro_cobranca"), 1, 50); }},
      {20, 39, kComp17, layouts::DocumentoSacado},
      {20, 66, kComp17,
       [](const DuplicataPagina& p) -> Texto { return DaPropriedade(p, "INSCRICAO_PRODUTOR", "inscricao_estadual"); }},
      {22, 38, kNormal, layouts::Extenso1},
      {23, 38, kNormal, layouts::Extenso2},
      {24, 38, kNormal, layouts::Extenso3},
      {31, 29, kNormal,
       [](const DuplicataPagina& p) -> Texto {
         const std::string dia = TextoColuna(p.row, "nota_dia_saida");
         if (Trim(dia).empty()) return std::nullopt;
         return dia;
       }},
      {32, 29, kNormal, "descricao_especie_cobranca"},
      {33, 29, kNormal,
       [](const DuplicataPagina& p) -> Texto {
         return "REPRESENTANTE.: " + Copy(TextoColuna(p.row, "representante"), 1, 52);
       }},
  };
  return campos;
}

// The special conditions, asked once per call: the typed rate in the permanence-charge sentence,
// nothing for a blank answer.
void PerguntaCondicoesEspeciais(TF_Nota_Faturada& form) {
  if (form.VerificouCondEspeciais) return;
  const std::string resposta = InputBox("Condições Especiais", "", "5,00%");
  form.CondEspeciais =
      Trim(resposta).empty() ? std::string() : "APOS VCTO COBRAR COMIS.DE PERMANEN.DE " + resposta + " AO MES";
  form.VerificouCondEspeciais = true;
}

// The receivable's remark rows from line 13 down, one a line.
void ImprimeObservacoes(print::TRDprint& printer, data::Query& observacoes, const data::DataSet& row) {
  observacoes.Close();
  observacoes.ParamByName("sequencial_titulo_receber").SetValue(row.FieldByName("sequencial_titulo_receber").Value());
  observacoes.Open();
  int line = 13;
  for (observacoes.First(); !observacoes.Eof(); observacoes.Next(), ++line) {
    printer.Imp(line, 2, observacoes.FieldByName("observacao1").AsString());
    printer.Imp(line, 5, observacoes.FieldByName("observacao2").AsString());
    printer.Imp(line, 13, observacoes.FieldByName("observacao3").AsString());
    printer.Imp(line, 17,
                AlinhaDireita(FormatFloat("0.00", observacoes.FieldByName("observacao4").AsFloat()), 10));
  }
}

void MarcaImpressa(const data::DataSet& row) {
  data::Query atualiza("Data_Base");
  atualiza.SQL.Add("UPDATE korva_fin.titulo_receber SET situacao_duplicata = 'I' ");
  atualiza.SQL.Add(" WHERE sequencial_titulo_receber = :sequencial_titulo_receber AND situacao_duplicata = 'G'");
  atualiza.ParamByName("sequencial_titulo_receber").SetValue(row.FieldByName("sequencial_titulo_receber").Value());
  atualiza.ExecSQL();
}

}  // namespace

void Impressao_Duplicata_Morvaldi(TF_Nota_Faturada** formVariable) {
  if (formVariable == nullptr || *formVariable == nullptr)
    throw Exception("A tela de notas faturadas precisa estar aberta.");
  TF_Nota_Faturada& form = **formVariable;
  static const layouts::DuplicataComposta layout{Campos(), false};

  PerguntaCondicoesEspeciais(form);
  data::Query& duplicatas = form.Q_Impressao_Duplicata;
  duplicatas.Close();
  duplicatas.SQL.SetText(kSqlDuplicatas);
  duplicatas.Open();

  form.Q_Titulo_Observacao.Close();
  form.Q_Titulo_Observacao.SQL.Clear();
  form.Q_Titulo_Observacao.SQL.Add(
      "select t.id_titulo_receber_observacao, t.sequencial_titulo_receber, t.observacao1,"
      "t.observacao2, t.observacao3, t.observacao4");
  form.Q_Titulo_Observacao.SQL.Add("  from korva_fin.titulo_receber_observacao t");
  form.Q_Titulo_Observacao.SQL.Add(" where t.sequencial_titulo_receber = :sequencial_titulo_receber");
  form.Q_Titulo_Observacao.SQL.Add(" order by t.id_titulo_receber_observacao");
  data::Query propriedade("Data_Base");
  propriedade.SQL.SetText(kSqlPropriedade);
  data::Query acordo("Data_Base");
  acordo.SQL.SetText(kSqlAcordo);

  layouts::DuplicataCompostaRun run{
      duplicatas,
      [&](const data::DataSet& row) {
        const Variant chave = row.FieldByName("sequencial_titulo_receber").Value();
        acordo.Close();
        acordo.ParamByName("sequencial_titulo_receber").SetValue(chave);
        acordo.Open();
        propriedade.Close();
        propriedade.ParamByName("sequencial_titulo_receber").SetValue(chave);
        propriedade.Open();
        return layouts::DuplicataExtras{
            row.FieldByName("valor").AsFloat(),
            acordo.FieldByName("QUANTIDADE").AsFloat() > 0 ? "REF. ACORDO COMERCIAL" : "", &propriedade};
      },
      [&](print::TRDprint& printer, const data::DataSet& row) {
        ImprimeObservacoes(printer, form.Q_Titulo_Observacao, row);
      },
      MarcaImpressa,
  };
  layouts::ImprimeDuplicatasCompostas(layout, run, form);
}

}  // namespace korva
