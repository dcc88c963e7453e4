// The closing blocks the certificate and guide layouts call at the end of their page: the same
// fields at each customer form's own positions, in one table per block. Fields print in the
// 17-cpi font; the date line (city, day, month, year) in the normal font.
#include "edoc/manager/edoc_form.h"
#include "frame/korva_lookups.h"
#include "frame/utils/number_utils.h"
#include "frame/utils/string_utils.h"
#include "invoicing/certificado/f_rel_nota_avulsa_certificado_inspecao.h"
#include "platform/base/datetime.h"
#include "platform/base/format.h"
#include "platform/base/text.h"

namespace korva::invoicing {

// A position on the page; line 0 prints nothing.
struct Pos {
  int l = 0;
  int c = 0;
};

struct TF_Rel_Nota_Avulsa_Certificado_Inspecao::Posicoes {
  Pos notas, serie, peso, quantidade, graus, pontoEmbarque, remetente, embarcador;
  // Printed only when the company prints the issuing company's data (IMPRIME_DADOS_CERTIFICADO 1).
  Pos cidadeGerenciador, empresaGerenciador1, empresaGerenciador2, textoRegistro;
  // The customer's company word on its form.
  Pos palavraEmpresa;
  const char* palavra = "";
  Pos consignatarioDiversos, consignatarioNome;
  Pos destinoDiversos, destinoNome;
  // Origin establishment with the S.I.F. typed on the form (the typed establishment first when
  // `origemDigitada`).
  Pos origem;
  bool origemDigitada = false;
  // Without the company's data the origin, with it the registration text under the manager's company.
  Pos origemOuRegistro;
  // "ISMERTO - S.I.F.: " and the plant's registration.
  Pos cabecalhoIsmerto;
  Pos transporte, transportePrefixo;
  Pos horaLacre, numeroLacre, vias, cidade, dia, mes, ano;
  // The note's issue date instead of today's.
  bool dataDaNota = false;
};

namespace {

using print::Fonte;
using Posicoes = TF_Rel_Nota_Avulsa_Certificado_Inspecao::Posicoes;

bool MetodoC() { return VarToStr(ValorConfig("CALCULO_FATURAMENTO")) == "METODO_C"; }

// The telling member's two sets.
Posicoes CertificadoSanitario(bool metodoC) {
  Posicoes p;
  p.palavra = "RAVOLTO";
  p.cidadeGerenciador = {26, 37};
  p.empresaGerenciador1 = {26, 103};
  p.empresaGerenciador2 = {28, 103};
  p.textoRegistro = {28, 47};
  p.transportePrefixo = {29, 39};
  if (!metodoC) {
    p.notas = {23, 32}, p.serie = {23, 60}, p.peso = {23, 76}, p.quantidade = {23, 97}, p.graus = {23, 113};
    p.palavraEmpresa = {27, 33};
    p.consignatarioDiversos = {27, 103}, p.consignatarioNome = {26, 95};
    p.transporte = {29, 35};
    p.destinoDiversos = {29, 96}, p.destinoNome = {29, 96};
    p.horaLacre = {30, 47}, p.numeroLacre = {30, 100}, p.vias = {31, 87};
    p.dia = {34, 94}, p.mes = {34, 106}, p.ano = {34, 135};
  } else {
    p.notas = {23, 24}, p.serie = {23, 44}, p.peso = {23, 66}, p.quantidade = {23, 87}, p.graus = {23, 103};
    p.pontoEmbarque = {26, 31}, p.remetente = {26, 95}, p.embarcador = {28, 97};
    p.palavraEmpresa = {27, 25};
    p.consignatarioDiversos = {27, 89}, p.consignatarioNome = {27, 99};
    p.transporte = {29, 28};
    p.destinoDiversos = {29, 96}, p.destinoNome = {29, 92};
    p.horaLacre = {30, 38}, p.numeroLacre = {30, 89}, p.vias = {31, 79};
    p.dia = {34, 87}, p.mes = {34, 97}, p.ano = {34, 122};
  }
  return p;
}

Posicoes Quendara() {
  Posicoes p;
  p.notas = {38, 25}, p.serie = {38, 83}, p.graus = {38, 135};
  p.pontoEmbarque = {41, 34}, p.remetente = {41, 101};
  p.consignatarioDiversos = {42, 103}, p.consignatarioNome = {42, 103};
  p.origemOuRegistro = {43, 41};
  p.embarcador = {43, 100};
  p.transporte = {44, 33}, p.transportePrefixo = {44, 33};
  p.destinoDiversos = {44, 98}, p.destinoNome = {44, 98};
  p.horaLacre = {45, 48}, p.numeroLacre = {46, 30}, p.vias = {47, 99};
  p.cidade = {51, 68}, p.dia = {51, 114}, p.mes = {51, 125}, p.ano = {51, 151};
  return p;
}

Posicoes GuiaRavolto(bool metodoC) {
  if (!metodoC) {
    Posicoes p = CertificadoSanitario(false);
    p.consignatarioDiversos = {27, 103}, p.consignatarioNome = {27, 103};
    p.destinoNome = {29, 96}, p.destinoDiversos = {27, 92};
    p.transporte = {28, 35};
    return p;
  }
  Posicoes p;
  p.palavra = "RAVOLTO";
  p.notas = {23, 25}, p.serie = {23, 55}, p.peso = {23, 71}, p.quantidade = {23, 92}, p.graus = {23, 107};
  p.pontoEmbarque = {24, 31}, p.remetente = {24, 95}, p.embarcador = {26, 97};
  p.origem = {26, 41};
  p.palavraEmpresa = {25, 28};
  p.consignatarioDiversos = {25, 98}, p.consignatarioNome = {25, 98};
  p.transporte = {27, 30}, p.transportePrefixo = {27, 30};
  p.destinoDiversos = {27, 92}, p.destinoNome = {27, 92};
  p.horaLacre = {28, 40}, p.numeroLacre = {28, 96}, p.vias = {29, 80};
  p.cidade = {32, 25}, p.dia = {32, 77}, p.mes = {32, 95}, p.ano = {32, 126};
  return p;
}

Posicoes GuiaIsmerto() {
  Posicoes p;
  p.notas = {24, 25}, p.serie = {24, 55}, p.peso = {24, 71}, p.quantidade = {24, 89}, p.graus = {24, 107};
  p.pontoEmbarque = {27, 28}, p.remetente = {27, 88}, p.embarcador = {29, 90};
  p.origem = {29, 36};
  p.origemDigitada = true;
  p.cidadeGerenciador = {29, 37};
  p.empresaGerenciador1 = {29, 103};
  p.cabecalhoIsmerto = {28, 26};
  p.consignatarioDiversos = {28, 90}, p.consignatarioNome = {28, 90};
  p.textoRegistro = {29, 47};
  p.transporte = {30, 27}, p.transportePrefixo = {30, 39};
  p.destinoDiversos = {30, 87}, p.destinoNome = {30, 87};
  p.horaLacre = {31, 38}, p.numeroLacre = {31, 89}, p.vias = {32, 78};
  p.cidade = {35, 28}, p.dia = {35, 73}, p.mes = {35, 96}, p.ano = {35, 121};
  p.dataDaNota = true;
  return p;
}

// The manager's current selected note: its company's name and city.
std::string Gerenciador(const char* campo) {
  if (edoc::F_eDoc == nullptr || !edoc::F_eDoc->Q_NFeSelecionada.Active()) return "";
  return edoc::F_eDoc->Q_NFeSelecionada.FieldByName(campo).AsString();
}

}  // namespace

void TF_Rel_Nota_Avulsa_Certificado_Inspecao::ImprimeBloco(const Posicoes& p) {
  print::TRDprint& rd = RDprint1;
  data::Query& r = Q_Relatorio;
  const auto imp = [&rd](const Pos& pos, const std::string& texto) {
    if (pos.l != 0) rd.ImpF(pos.l, pos.c, texto, Fonte::comp17);
  };
  const bool dados = Q_Verifica_Imprime_Dados.Active() && !Q_Verifica_Imprime_Dados.IsEmpty() &&
                     Q_Verifica_Imprime_Dados.FieldByName("IMPRIME_DADOS_CERTIFICADO").AsString() == "1";
  const std::string sif = r.FieldByName("SIF").AsString();
  // The customer's registration of its plant at the inspection service, as its forms print it.
  const std::string registro = "REGISTRO NO S.I.F. " + sif;
  const std::string origem = r.FieldByName("ESTABELECIMENTO_ORIGEM").AsString() + "- S.I.F " + EdtSif->Text();

  imp(p.notas, r.FieldByName("NOTAS").AsString());
  imp(p.serie, edSerie->Text());
  imp(p.peso, AlinhaDireita(FormatFloat(",0.000", Total_Peso), 15));
  imp(p.quantidade, AlinhaDireita(FormatFloat(",0.00", Total_Quantidade), 10));
  imp(p.graus, edGrau1->Text() + " " + edGrau2->Text());
  imp(p.pontoEmbarque, r.FieldByName("PONTO_EMBARQUE").AsString());
  imp(p.remetente, r.FieldByName("REMETENTE").AsString());
  imp(p.embarcador, r.FieldByName("EMBARCADOR").AsString());
  imp(p.palavraEmpresa, p.palavra);
  imp(p.cabecalhoIsmerto, "ISMERTO - S.I.F.: " + sif);
  if (p.origemDigitada && !Trim(edtEstabelecimentoOrigem->Text()).empty())
    imp(p.origem, edtEstabelecimentoOrigem->Text());
  else
    imp(p.origem, origem);
  if (dados) {
    imp(p.cidadeGerenciador, Gerenciador("CIDADE"));
    imp(p.empresaGerenciador1, Gerenciador("NOME_EMPRESA"));
    imp(p.empresaGerenciador2, Gerenciador("NOME_EMPRESA"));
    imp(p.textoRegistro, registro);
    imp(p.origemOuRegistro, registro);
    imp(p.origemOuRegistro, Gerenciador("NOME_EMPRESA"));
    imp(p.transportePrefixo, "Rodoviário - " + edMeioTransporte->Text());
  } else {
    imp(p.origemOuRegistro, origem);
    imp(p.transporte, edMeioTransporte->Text());
  }
  if (ImprimeDiversos) {
    imp(p.consignatarioDiversos, "DIVERSOS");
    imp(p.destinoDiversos, "DIVERSOS");
  } else {
    imp(p.consignatarioNome, Consignatario_Ini);
    imp(p.destinoNome, r.FieldByName("DESTINO").AsString());
  }
  imp(p.horaLacre, TimeToStr(AdrockDateTimeEdit3->Time()));
  imp(p.numeroLacre, edNumeroLacre->Text());
  imp(p.vias, FormatFloat("00", edVias->Value()));
  const TDateTime data = p.dataDaNota ? r.FieldByName("DATA_EMISSAO").AsDateTime() : DataServidor();
  const DateParts partes = DecodeDate(data);
  const auto linhaData = [&rd](const Pos& pos, const std::string& texto) {
    if (pos.l != 0) rd.ImpF(pos.l, pos.c, texto, Fonte::normal);
  };
  linhaData(p.cidade, AlinhaDireita(r.FieldByName("CIDADE").AsString(), 24) + ",");
  linhaData(p.dia, FormatDateTime("DD", data));
  linhaData(p.mes, NomeMes(partes.month));
  linhaData(p.ano, FormatDateTime("YYYY", data));
}

void TF_Rel_Nota_Avulsa_Certificado_Inspecao::ImprimeTotaisCertificadoSanitario() {
  ImprimeBloco(CertificadoSanitario(MetodoC()));
}

void TF_Rel_Nota_Avulsa_Certificado_Inspecao::ImprimeTotaisCertificadoSanitarioQuendara() { ImprimeBloco(Quendara()); }

void TF_Rel_Nota_Avulsa_Certificado_Inspecao::ImprimeTotaisGuiaTransitoQuendara() { ImprimeBloco(Quendara()); }

void TF_Rel_Nota_Avulsa_Certificado_Inspecao::ImprimeTotaisGuiaTransitoRavolto() {
  ImprimeBloco(GuiaRavolto(MetodoC()));
}

void TF_Rel_Nota_Avulsa_Certificado_Inspecao::ImprimeTotaisGuiaTransitoIsmerto() { ImprimeBloco(GuiaIsmerto()); }

}  // namespace korva::invoicing
