// The placements of the five pre-printed boleto forms.
#include "layouts/boleto/imprime_boletos_nota_saida.h"

#include "layouts/boleto/boleto_pre_impresso.h"
#include "platform/base/exceptions.h"
#include "platform/base/format.h"
#include "platform/base/text.h"

namespace korva {
namespace {

using layouts::BoletoCampo;
using layouts::BoletoLinha;
using print::Fonte;
using print::FontSet;

const FontSet kNormal{};
const FontSet kVencimento{Fonte::negrito, Fonte::comp12};
const FontSet kComp12{Fonte::comp12};
const FontSet kComp17{Fonte::comp17};
const FontSet kComp20{Fonte::comp20};

std::string Coluna(const BoletoLinha& b, const char* name) { return b.row.FieldByName(name).AsString(); }
double Numero(const BoletoLinha& b, const char* name) { return b.row.FieldByName(name).AsFloat(); }

std::string Valor(const BoletoLinha& b) { return layouts::NumeroBoleto(Numero(b, "VALOR")); }
std::string NumeroDoBoleto(const BoletoLinha& b) { return layouts::Milhar(b.numero); }
std::string SacadoCnpj(const BoletoLinha& b) { return Coluna(b, "RAZAO_SOCIAL") + " - " + Coluna(b, "CNPJ_CLIENTE"); }
std::string EnderecoBairro(const BoletoLinha& b) { return Coluna(b, "ENDERECO") + " - " + Coluna(b, "BAIRRO"); }
std::string CepCidade(const BoletoLinha& b) { return Coluna(b, "CEP") + " - " + Coluna(b, "CIDADE"); }
std::string CepCidadeUf(const BoletoLinha& b) { return CepCidade(b) + " - " + Coluna(b, "UF"); }
// The note remark in two lines: its first 55 characters, then up to 111 from the 56th.
std::string Observacao1(const BoletoLinha& b) { return Copy(b.observacaoNota, 1, 55); }
std::string Observacao2(const BoletoLinha& b) { return Copy(b.observacaoNota, 56, 111); }

layouts::BoletoLayout Bradesco() {
  return {24, 82, std::nullopt, print::FonteTamanho::S12cpp,
          {
              {2, 1, kNormal, "CIDADE"},
              {1, 68, kVencimento, "DATA_VENCIMENTO"},
              {5, 1, kNormal, "DATA_EMISSAO"},
              {5, 13, kNormal, "NUMERO_TITULO"},
              {5, 43, kNormal, "DATA_EMISSAO"},
              {8, 1, kNormal, [](const BoletoLinha& b) { return layouts::Moeda(Numero(b, "VALOR_DESCONTO")); }},
              {8, 23, kNormal, "DATA_DESCONTO"},
              {8, 35, kNormal, [](const BoletoLinha& b) { return layouts::Moeda(Numero(b, "MORA_DIARIA")); }},
              {6, 77, kNormal, Valor, true},
              {10, 1, kNormal, NumeroDoBoleto},
              {11, 1, kNormal, [](const BoletoLinha& b) { return "CNPJ cedente: " + Coluna(b, "CNPJ"); }},
              {12, 1, kNormal, [](const BoletoLinha&) -> std::string { return "PROTESTAR 05 DIAS APÓS O VENCIMENTO"; }},
              {13, 1, kNormal,
               [](const BoletoLinha& b) {
                 return "Taxa Adicional: " + FormatFloat("###,##0.00", Numero(b, "TAXA_ADICIONAL"));
               },
               false,
               [](const BoletoLinha& b) { return Numero(b, "VALOR_MINIMO_BOLETO") > Numero(b, "VALOR"); }},
              {14, 1, kNormal, "observacao_especie"},
              {15, 5, kNormal, SacadoCnpj},
              {16, 5, kNormal, EnderecoBairro},
              {17, 5, kNormal, CepCidadeUf},
              {17, 77, kNormal,
               [](const BoletoLinha& b) { return Coluna(b, "CODIGO_CLIENTE") + "/" + Coluna(b, "CODIGO_REPRESENTANTE"); },
               true},
          }};
}

layouts::BoletoLayout BancoDoBrasil() {
  return {24, 82, std::nullopt, print::FonteTamanho::S12cpp,
          {
              {2, 67, kVencimento, "DATA_VENCIMENTO"},
              {5, 2, kNormal, "DATA_EMISSAO"},
              {5, 14, kNormal, "NUMERO_TITULO"},
              {5, 38, kNormal, [](const BoletoLinha&) -> std::string { return "DM"; }},
              {5, 47, kNormal, [](const BoletoLinha&) -> std::string { return "N"; }},
              {5, 51, kNormal, "DATA_EMISSAO"},
              {6, 80, kNormal, Valor, true},
              {8, 2, kNormal, NumeroDoBoleto},
              {9, 2, kNormal,
               [](const BoletoLinha& b) { return "Permanencia por dia: " + layouts::Moeda(Numero(b, "MORA_DIARIA")); }},
              {10, 2, kNormal,
               [](const BoletoLinha&) -> std::string { return "Apos o vencimento pagar somente no Banco do Brasil."; }},
              {11, 2, kNormal, [](const BoletoLinha& b) { return "CNPJ cedente : " + Coluna(b, "CNPJ"); }},
              {12, 2, kNormal, [](const BoletoLinha&) -> std::string { return "PROTESTAR 05 DIAS APÓS O VENCIMENTO"; }},
              {15, 6, kNormal, "NOME_CGC_CLIENTE"},
              {16, 6, kNormal, EnderecoBairro},
              {17, 6, kNormal, CepCidade},
              {17, 80, kNormal, "CODIGO_CLIENTE_REPRESENTANTE", true},
          }};
}

layouts::BoletoLayout Credinosp() {
  return {32,
          82,
          print::TamanhoLPP::Oito,
          print::FonteTamanho::S12cpp,
          {
              {3, 62, kVencimento, "DATA_VENCIMENTO"},
              {7, 1, kNormal, "DATA_EMISSAO"},
              {7, 13, kNormal, "NUMERO_TITULO"},
              {7, 44, kComp17, "DATA_EMISSAO"},
              {9, 69, kNormal, Valor, true},
              {12, 1, kComp12,
               [](const BoletoLinha&) -> std::string { return "APOS O VENCIMENTO COBRAR COMISSAO DE PERMANENCIA"; }},
              {13, 1, kComp12, [](const BoletoLinha&) -> std::string { return "DE 5% AO MES"; }},
              {15, 1, kComp20, Observacao1},
              {16, 1, kComp20, Observacao2},
              {21, 3, kComp20, SacadoCnpj},
              {22, 3, kComp20, EnderecoBairro},
              {23, 3, kComp20, CepCidadeUf},
          },
          true};
}

layouts::BoletoLayout Real() {
  return {24,
          82,
          std::nullopt,
          print::FonteTamanho::S12cpp,
          {
              {2, 1, kNormal, "CIDADE"},
              {2, 68, kVencimento, "DATA_VENCIMENTO"},
              {6, 1, kNormal, "DATA_EMISSAO"},
              {6, 13, kNormal, "NUMERO_TITULO"},
              {6, 47, kNormal, "DATA_EMISSAO"},
              {7, 77, kNormal, Valor, true},
              {9, 1, kNormal,
               [](const BoletoLinha&) -> std::string { return "APOS O VENCIMENTO COBRAR COMISSAO DE PERMANENCIA DE 5%"; }},
              {10, 1, kNormal, [](const BoletoLinha&) -> std::string { return "AO MES"; }},
              {12, 1, kComp20, Observacao1},
              {13, 1, kComp20, Observacao2},
              {15, 5, kComp20, SacadoCnpj},
              {16, 5, kComp20, EnderecoBairro},
              {17, 5, kComp20, CepCidadeUf},
          },
          true};
}

layouts::BoletoLayout Lumarte() {
  return {std::nullopt, std::nullopt, std::nullopt, std::nullopt,
          {
              {2, 2, kNormal, "CIDADE"},
              {2, 62, kNormal, "DATA_VENCIMENTO"},
              {6, 2, kNormal, "DATA_EMISSAO"},
              {6, 14, kNormal, "NUMERO_TITULO"},
              {6, 30, kNormal, [](const BoletoLinha&) -> std::string { return "DUPL."; }},
              {6, 39, kNormal, [](const BoletoLinha&) -> std::string { return "N"; }},
              {7, 71, kNormal, Valor, true},
              {9, 36, kNormal,
               [](const BoletoLinha& b) { return layouts::Moeda(Numero(b, "MORA") * Numero(b, "VALOR")); }},
              {11, 2, kNormal, [](const BoletoLinha&) -> std::string { return "PROTESTAR APOS 03 DIAS DO VENCIMENTO"; }},
              {12, 2, kNormal, [](const BoletoLinha&) -> std::string { return "NAO EFETUAR DEPOSITOS"; }},
              {16, 9, kNormal, "NOME_CGC_CLIENTE"},
              {17, 9, kNormal, EnderecoBairro},
              {18, 9, kNormal, CepCidade},
          }};
}

void Imprime(const layouts::BoletoLayout& layout, void* boletos, print::TRDprint* printer) {
  if (boletos == nullptr || printer == nullptr) throw Exception("Boletos sem consulta ou sem impressora.");
  layouts::ImprimeBoletos(layout, *static_cast<data::Query*>(boletos), *printer);
}

}  // namespace

void Imprime_Boletos_Nota_Saida_Bradesco(void* boletos, print::TRDprint* printer) {
  static const layouts::BoletoLayout layout = Bradesco();
  Imprime(layout, boletos, printer);
}

void Imprime_Boletos_Nota_Saida_Banco_do_Brasil(void* boletos, print::TRDprint* printer) {
  static const layouts::BoletoLayout layout = BancoDoBrasil();
  Imprime(layout, boletos, printer);
}

void Imprime_Boletos_Nota_Saida_Credinosp(void* boletos, print::TRDprint* printer) {
  static const layouts::BoletoLayout layout = Credinosp();
  Imprime(layout, boletos, printer);
}

void Imprime_Boletos_Nota_Saida_Real(void* boletos, print::TRDprint* printer) {
  static const layouts::BoletoLayout layout = Real();
  Imprime(layout, boletos, printer);
}

void Impressao_Boleto_Lumarte(void* boletos, print::TRDprint* printer) {
  static const layouts::BoletoLayout layout = Lumarte();
  Imprime(layout, boletos, printer);
}

}  // namespace korva
