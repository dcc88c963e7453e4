// The certificate and transit-guide print form: its controls and statements, the print defaults
// of the list's company, the page geometry of each configured layout, and the print run that
// hands the form to the configured layout.
#include "invoicing/certificado/f_rel_nota_avulsa_certificado_inspecao.h"

#include "edoc/manager/edoc_form.h"
#include "frame/korva_lookups.h"
#include "frame/korva_queries.h"
#include "invoicing/layouts_configurados.h"
#include "invoicing/nota_avulsa/f_nota_avulsa.h"
#include "platform/base/exceptions.h"
#include "platform/base/format.h"
#include "platform/base/text.h"
#include "platform/ui/dialogs.h"
#include "platform/ui/form_classes.h"

namespace korva::invoicing {

TF_Rel_Nota_Avulsa_Certificado_Inspecao* F_Rel_Nota_Avulsa_Certificado_Inspecao = nullptr;

namespace {

using print::FonteTamanho;
using print::TamanhoLPP;

// One row per group of items of an issued manual invoice; the first column and the date as the
// layout wants them (the Helvaro guide reads a product/S.I.F. code and no date).
std::string Relatorio(bool ravolto) {
  const std::string primeira = ravolto ? "I.CODIGO_PRODUTO || '/' || E.SIF CODIGO_PRODUTO_SIF, " : "";
  const std::string data = ravolto ? "" : "N.DATA_EMISSAO, ";
  const std::string grupoPrimeira = ravolto ? "I.CODIGO_PRODUTO || '/' || E.SIF, " : "";
  const std::string grupoData = ravolto ? "" : ", N.DATA_EMISSAO";
  return "/*PRG 6005*/ SELECT " + primeira +
         "NVL(P.DESCRICAO_CERTIFICADO, I.DESCRICAO) DESCRICAO, "
         "I.CODIGO_UNIDADE_MEDIDA VOLUME1, P.ESPECIE_VOLUME VOLUME2, "
         "DECODE(I.CODIGO_PRODUTO, NULL, I.CODIGO_UNIDADE_MEDIDA, P.ESPECIE_VOLUME) NATUREZA_VOLUME, "
         "E.CIDADE || ' - ' || E.UF PONTO_EMBARQUE, E.CIDADE, E.ENDERECO ENDERECO_ORIGEM, "
         "E.RAZAO_SOCIAL REMETENTE, E.RAZAO_SOCIAL EMBARCADOR, MAX(NVL(N.MARCA, ' ')) MARCA, "
         "MIN(C.RAZAO_SOCIAL) CONSIGNATARIO_INI, MAX(C.RAZAO_SOCIAL) CONSIGNATARIO_FIM, "
         "DECODE(MIN(C.RAZAO_SOCIAL), MAX(C.RAZAO_SOCIAL), MIN(C.RAZAO_SOCIAL), 'DIVERSOS') CONSIGNATARIO, "
         "MIN(C.CIDADE || ' - ' || C.UF) DESTINO_INI, MAX(C.CIDADE || ' - ' || C.UF) DESTINO_FIM, "
         "DECODE(MIN(C.CIDADE || ' - ' || C.UF), MAX(C.CIDADE || ' - ' || C.UF), MIN(C.CIDADE || ' - ' || C.UF), "
         "'DIVERSOS') DESTINO, "
         "MIN(C.ENDERECO || ' ' || C.NUMERO) ENDERECO_DESTINO_INI, MAX(C.ENDERECO || ' ' || C.NUMERO) "
         "ENDERECO_DESTINO_FIM, DECODE(MIN(C.ENDERECO || ' ' || C.NUMERO), MAX(C.ENDERECO || ' ' || C.NUMERO), "
         "MIN(C.ENDERECO || ' ' || C.NUMERO), 'DIVERSOS') ENDERECO_DESTINO, "
         "E.ESTABELECIMENTO_ORIGEM, E.SIF, "
         "MIN(N.NOTA_SAIDA) OVER () NOTA_INI, MAX(N.NOTA_SAIDA) OVER () NOTA_FIM, "
         "DECODE(MIN(N.NOTA_SAIDA) OVER (), MAX(N.NOTA_SAIDA) OVER (), TO_CHAR(MIN(N.NOTA_SAIDA) OVER ()), "
         "MIN(N.NOTA_SAIDA) OVER () || ' a ' || MAX(N.NOTA_SAIDA) OVER ()) NOTAS, "
         "SUM(I.QUANTIDADE) QUANTIDADE, SUM(I.PESO) PESO, COUNT(*) OVER () QUANTIDADE_TOTAL, "
         "SUM(SUM(I.PESO)) OVER () PESO_TOTAL, " +
         data +
         "I.CODIGO_PRODUTO PRODUTO, N.NOTA_SAIDA "
         "FROM korva_mat.ITEM_NOTA_SERVICO I, korva_mat.NOTA_SAIDA N, korva_fin.CLIENTE C, korva_fis.EMPRESA E, "
         "korva_ven.PRODUTO P "
         "WHERE N.SEQUENCIAL_NOTA_SAIDA = :NOTA_SAIDA AND N.SITUACAO = 'I' "
         "AND I.SEQUENCIAL_NOTA_SAIDA = N.SEQUENCIAL_NOTA_SAIDA AND C.CODIGO_CLIENTE = N.CODIGO_CLIENTE "
         "AND E.CODIGO_EMPRESA = N.CODIGO_EMPRESA AND P.CODIGO_PRODUTO (+) = I.CODIGO_PRODUTO "
         "GROUP BY " +
         grupoPrimeira +
         "I.DESCRICAO, P.DESCRICAO_CERTIFICADO, I.CODIGO_UNIDADE_MEDIDA, E.CIDADE, E.UF, E.ENDERECO, "
         "E.RAZAO_SOCIAL, E.ESTABELECIMENTO_ORIGEM, P.ESPECIE_VOLUME, I.CODIGO_PRODUTO, N.NOTA_SAIDA, E.SIF" +
         grupoData + " ORDER BY DESCRICAO";
}

constexpr const char* kSqlVerificaImprimeDados = R"(/*PRG 6005*/
SELECT IMPRIME_DADOS_CERTIFICADO, CODIGO_EMPRESA FROM korva_ven.PARAMETROS WHERE CODIGO_EMPRESA = :EMPRESA)";

constexpr const char* kSqlParametroImpressao = R"(/*PRG 6005*/
SELECT NVL(SERIE_CERTIFICADO, 1) SERIE, NVL(GRAUS_CERTIFICADO, 0) GRAUS, NVL(VIAS_CERTIFICADO, 3) VIAS,
       INFORMAR_NUMERO_SIF
  FROM korva_ven.PARAMETROS WHERE CODIGO_EMPRESA = :EMPRESA)";

constexpr const char* kSqlComestivel = R"(/*PRG#8939*/
SELECT DISTINCT NVL(P.COMESTIVEL, 0) COMESTIVEL
  FROM korva_mat.NOTA_SAIDA N, korva_mat.ITEM_NOTA_SERVICO I, korva_ven.PRODUTO P
 WHERE N.NOTA_SAIDA = :NOTA_SAIDA AND I.SEQUENCIAL_NOTA_SAIDA = N.SEQUENCIAL_NOTA_SAIDA
   AND P.CODIGO_PRODUTO = I.CODIGO_PRODUTO)";

constexpr const char* kGuiaKastrelo = "ex_impressao_guia_transito_kastrelo";
constexpr const char* kGuiaHelvaro = "ex_impressao_guia_transito_Helvaro";
constexpr const char* kGuiaJolvena = "ex_impressao_guia_transito_avulso_Jolvena";

// A page geometry; 0 keeps what the component has.
struct Geometria {
  int linhas = 0;
  int colunas = 0;
  int lpp = 0;  // 6 or 8
  int cpp = 0;  // 17 or 20
};

struct GeometriaNomeada {
  const char* nome;
  Geometria geometria;
};

// Guides start from 44 lines of 136 columns.
constexpr GeometriaNomeada kGuias[] = {
    {"ex_impressao_guia_transito_Ferunto", {57, 155, 8, 20}},
    {"ex_ImpressaoGuiaTransitoFeruntoHelvaro", {57, 155, 8, 20}},
    {"ex_impressao_guia_transito_Ferunto_Dravena", {57, 155, 8, 20}},
    {kGuiaHelvaro, {44, 136, 6, 20}},
    {"ex_impressao_guia_transito_Quendara", {64, 160, 8, 17}},
    {"ex_impressao_guia_transito_Ismerto", {51, 136, 6, 17}},
    {"ex_ImpressaoGuiaTransitoDalmoro", {48, 133, 6, 17}},
    {"ex_impressao_guia_transito_istrano", {64, 133, 8, 17}},
    {"ex_impressao_guia_transito_Ravolto_Selmira", {48, 136, 0, 0}},
    {kGuiaKastrelo, {44, 136, 6, 17}},
    {"ex_impressao_guia_transito_grelano_vintara", {51, 136, 0, 0}},
};
constexpr Geometria kOutraGuia{44, 136, 0, 0};

constexpr GeometriaNomeada kCertificados[] = {
    {"ex_impressao_certificado_sanitario_Ferunto", {57, 155, 8, 20}},
    {"ex_impressao_certificado_sanitario_Kelbano", {57, 155, 8, 20}},
    {"ex_impressao_certificado_sanitario_Ferunto_Dravena", {57, 155, 8, 20}},
    {"ex_ImpressaoCertificadoSanitarioFeruntoHelvaro", {57, 155, 8, 20}},
    {"ex_impressao_certificado_sanitario_Ferunto_Eslorio", {57, 155, 8, 20}},
    {"ex_impressao_certificado_sanitario_Quendara", {64, 160, 8, 17}},
    {"ex_impressao_certificado_sanitario_istrano", {64, 133, 8, 17}},
    {"ex_impressao_certificado_sanitario_kastrelo", {48, 136, 6, 17}},
    {"ex_impressao_certificado_sanitario_ostrival", {51, 0, 0, 0}},
    {"ex_impressao_certificado_sanitario_grelano_vintara", {51, 0, 0, 0}},
    {"ex_ImpressaoCertificadoSanitarioDalmoro", {48, 133, 6, 17}},
    {"ex_impressao_certificado_sanitario_avulso_Jolvena", {44, 136, 6, 17}},
};
constexpr Geometria kOutroCertificado{44, 0, 0, 0};

void Aplica(print::TRDprint& rd, const Geometria& g) {
  if (g.linhas != 0) rd.TamanhoQteLinhas = g.linhas;
  if (g.colunas != 0) rd.TamanhoQteColunas = g.colunas;
  if (g.lpp != 0) rd.TamanhoQteLPP = g.lpp == 8 ? TamanhoLPP::Oito : TamanhoLPP::Seis;
  if (g.cpp != 0) rd.FonteTamanhoPadrao = g.cpp == 20 ? FonteTamanho::S20cpp : FonteTamanho::S17cpp;
}

Geometria Procura(const GeometriaNomeada* inicio, const GeometriaNomeada* fim, const std::string& nome,
                  const Geometria& outra) {
  for (const GeometriaNomeada* g = inicio; g != fim; ++g)
    if (nome == g->nome) return g->geometria;
  return outra;
}

TF_Nota_Avulsa& Lista() {
  if (F_Nota_Avulsa == nullptr) throw Exception("A lista de notas avulsas não está aberta.");
  return *F_Nota_Avulsa;
}

TLabel* Rotulo(TForm& form, const std::string& nome, const std::string& caption) {
  TLabel* label = form.Add<TLabel>(nome);
  label->Caption = caption;
  return label;
}

TEdit* Edit(TForm& form, const std::string& nome, const std::string& texto, bool maiusculas = false) {
  TEdit* edit = form.Add<TEdit>(nome);
  edit->SetText(texto);
  if (maiusculas) edit->CharCase = ecUpperCase;
  return edit;
}

}  // namespace

KORVA_REGISTER_FORM(TF_Rel_Nota_Avulsa_Certificado_Inspecao);

TF_Rel_Nota_Avulsa_Certificado_Inspecao::TF_Rel_Nota_Avulsa_Certificado_Inspecao(TComponent* owner)
    : TF_Print_Form(owner) {
  Caption = "Parâmetros de Impressão do Certificado / Guia";
  Rotulo(*this, "LblSerie", "Série");
  edSerie = Edit(*this, "edSerie", "1");
  Rotulo(*this, "LblGraus", "Graus");
  edGrau1 = Edit(*this, "edGrau1", "");
  edGrau2 = Edit(*this, "edGrau2", "GRAUS");
  Rotulo(*this, "LblVias", "Vias");
  edVias = Add<TCurrencyEdit>("edVias");
  edVias->DisplayFormat = "0";
  Rotulo(*this, "LblObservacoes", "Observações");
  Memo1 = Add<TMemo>("Memo1");
  Memo1->Font.Name = "Courier New";
  Rotulo(*this, "LblMeioTransporte", "Meio Transporte");
  edMeioTransporte = Edit(*this, "edMeioTransporte", "", true);
  Rotulo(*this, "LblPlaca", "Placa");
  edPlaca = Edit(*this, "edPlaca", "", true);
  Rotulo(*this, "LblNumeroLacre", "Número Lacre");
  edNumeroLacre = Edit(*this, "edNumeroLacre", "");
  rgTipoDocumento = Add<TRadioGroup>("rgTipoDocumento");
  rgTipoDocumento->Caption = "Tipo Documento";
  rgTipoDocumento->Items.Add("Guia Trânsito");
  rgTipoDocumento->Items.Add("Certificado Sanitário");
  Rotulo(*this, "LblHoraLacre", "Hora Lacre");
  AdrockDateTimeEdit3 = Add<TTimeEdit>("AdrockDateTimeEdit3");
  AdrockDateTimeEdit3->SetTime(0);
  LblSIF = Rotulo(*this, "LblSIF", "S.I.F.");
  EdtSif = Edit(*this, "EdtSif", "");
  Rotulo(*this, "LblEstabelecimentoOrigem", "Estabelecimento de Origem");
  edtEstabelecimentoOrigem = Edit(*this, "edtEstabelecimentoOrigem", "", true);

  Q_Relatorio.Name = "Q_Relatorio";
  Q_Relatorio.SQL.SetText(Relatorio(false));
  Q_RelatorioRavolto = Relatorio(true);
  Q_Verifica_Imprime_Dados.Name = "Q_Verifica_Imprime_Dados";
  Q_Verifica_Imprime_Dados.SQL.SetText(kSqlVerificaImprimeDados);
  Q_Parametro_Impressao.Name = "Q_Parametro_Impressao";
  Q_Parametro_Impressao.SQL.SetText(kSqlParametroImpressao);

  RDprint1.TamanhoQteLinhas = 44;
  RDprint1.TamanhoQteColunas = 142;
  RDprint1.TamanhoQteLPP = TamanhoLPP::Seis;
  RDprint1.FonteTamanhoPadrao = FonteTamanho::S17cpp;
  RDprint1.Acentuacao = print::Acentuacao::SemAcento;
  RDprint1.PortaComunicacao = "LPT1";
  RDprint1.OpcoesPreview.Preview = false;

  F_Rel_Nota_Avulsa_Certificado_Inspecao = this;
}

TF_Rel_Nota_Avulsa_Certificado_Inspecao::~TF_Rel_Nota_Avulsa_Certificado_Inspecao() {
  if (F_Rel_Nota_Avulsa_Certificado_Inspecao == this) F_Rel_Nota_Avulsa_Certificado_Inspecao = nullptr;
}

void TF_Rel_Nota_Avulsa_Certificado_Inspecao::FormShow(TObject* Sender) {
  TF_Print_Form::FormShow(Sender);
  const Variant empresa = DadoDaNota("CODIGO_EMPRESA");
  ReabreCom(Q_Verifica_Imprime_Dados, {{"EMPRESA", empresa}});
  ReabreCom(Q_Parametro_Impressao, {{"EMPRESA", empresa}});
  if (!Q_Parametro_Impressao.IsEmpty()) {
    edSerie->SetText(Q_Parametro_Impressao.FieldByName("SERIE").AsString());
    edGrau1->SetText(Q_Parametro_Impressao.FieldByName("GRAUS").AsString());
    edVias->SetValue(Q_Parametro_Impressao.FieldByName("VIAS").AsFloat());
  }
  const bool informaSif =
      !Q_Parametro_Impressao.IsEmpty() && Q_Parametro_Impressao.FieldByName("INFORMAR_NUMERO_SIF").AsInteger() == 1;
  EdtSif->Visible = informaSif;
  LblSIF->Visible = informaSif;
  if (!informaSif) {
    EdtSif->SetText("");
  } else {
    const Variant sif = BuscaValor("korva_fis.empresa", "SIF", "CODIGO_EMPRESA", "", EmpresaAtual());
    EdtSif->SetText(sif.IsNullOrEmpty() ? std::string() : VarToStr(sif));
  }
  Q_Parametro_Impressao.Close();
}

void TF_Rel_Nota_Avulsa_Certificado_Inspecao::B_ImprimeClick(TObject* Sender) { B_VisualizaClick(Sender); }

void TF_Rel_Nota_Avulsa_Certificado_Inspecao::AjustaGeometria(int tipo, const std::string& nome) {
  if (tipo == 0) {
    RDprint1.TamanhoQteLinhas = 44;
    RDprint1.TamanhoQteColunas = 136;
    if (nome == kGuiaJolvena) {
      layout_comestivel = VerificaProdutoComestivelNaoComestivel();
      Aplica(RDprint1, layout_comestivel != 0 ? Geometria{63, 140, 8, 17} : Geometria{44, 136, 6, 17});
      return;
    }
    if (nome == kGuiaKastrelo) layout_comestivel = VerificaProdutoComestivelNaoComestivel();
    Aplica(RDprint1, Procura(std::begin(kGuias), std::end(kGuias), nome, kOutraGuia));
  } else {
    Aplica(RDprint1, Procura(std::begin(kCertificados), std::end(kCertificados), nome, kOutroCertificado));
  }
}

void TF_Rel_Nota_Avulsa_Certificado_Inspecao::B_VisualizaClick(TObject* Sender) {
  // 1.
  const int tipo = rgTipoDocumento->ItemIndex();
  if (tipo != 0 && tipo != 1) {
    MessageDlg("Informe o tipo de Documento para imprimir!", mtInformation, {mbOK});
    return;
  }
  const std::string guia = Trim(VarToStr(ValorConfig("imprime_guia_transito")));
  const std::string certificado = Trim(VarToStr(ValorConfig("imprime_certificado_inspecao")));
  const std::string& nome = tipo == 0 ? guia : certificado;
  ParametrosImpressao(tipo, nome, Sender == B_Visualiza);
  // 6. The layout is found before the job opens: a name that names no layout prints nothing. A
  // layout that fails takes its pages with it (the next print starts a job of its own) and its
  // error goes on to the error handler.
  TProcImpressaoCertificado layout = nullptr;
  try {
    layout = LayoutCertificado(nome);
  } catch (const ErroCarregandoDll&) {
    MessageDlg(tipo == 1 ? "Não foi possível executar a impressão do(s) certificado(s) sanitário!"
                         : "Não foi possível executar a impressão da(s) guia(s) de transito!",
               mtError, {mbOK});
    return;
  }
  RDprint1.Abrir();
  try {
    layout(&F_Rel_Nota_Avulsa_Certificado_Inspecao);
  } catch (...) {
    RDprint1.Descartar();
    throw;
  }
  RDprint1.Fechar();
}

void TF_Rel_Nota_Avulsa_Certificado_Inspecao::PreparaImpressao(int tipo, const std::string& nome, bool preview) {
  ParametrosImpressao(tipo, nome, preview);
  RDprint1.Abrir();
}

void TF_Rel_Nota_Avulsa_Certificado_Inspecao::ParametrosImpressao(int tipo, const std::string& nome, bool preview) {
  // 2. The Helvaro guide's installation reads every document from the Ravolto statement.
  if (Trim(VarToStr(ValorConfig("imprime_guia_transito"))) == kGuiaHelvaro) {
    Q_Relatorio.Close();
    Q_Relatorio.SQL.SetText(Q_RelatorioRavolto);
  }
  // 3.
  ReabreCom(Q_Relatorio, {{"NOTA_SAIDA", DadoDaNota("SEQUENCIAL_NOTA_SAIDA")}});
  if (Q_Relatorio.IsEmpty()) {
    MessageDlg("Não há produtos para imprimir!", mtError, {mbOK});
    Abort();
  }
  // 4 and 5.
  RDprint1.OpcoesPreview.Preview = preview;
  AjustaGeometria(tipo, nome);
}

Variant TF_Rel_Nota_Avulsa_Certificado_Inspecao::DadoDaNota(const std::string& campo) const {
  if (!Nota) {
    if (campo == "CODIGO_EMPRESA") return Lista().combo_empresas->KeyValue();
    if (campo == "NOME_EMPRESA" || campo == "CIDADE") return Lista().Q_Empresa.FieldByName(campo).Value();
    return Lista().Q_Nota_Saida.FieldByName(campo).Value();
  }
  if (campo == "SEQUENCIAL_NOTA_SAIDA") return Nota->Sequencial;
  if (campo == "NOTA_SAIDA") return Nota->Numero;
  if (campo == "CODIGO_EMPRESA") return Nota->Empresa;
  if (campo == "NOME_EMPRESA") return Variant(Nota->NomeEmpresa);
  if (campo == "CIDADE") return Variant(Nota->CidadeEmpresa);
  throw Exception("Dado da nota desconhecido: " + campo);
}

int TF_Rel_Nota_Avulsa_Certificado_Inspecao::VerificaProdutoComestivelNaoComestivel() {
  data::Query q;
  q.Name = "Q_Comestivel";
  q.SQL.SetText(kSqlComestivel);
  ReabreCom(q, {{"NOTA_SAIDA", DadoDaNota("NOTA_SAIDA")}});
  if (q.IsEmpty()) {
    MessageDlg("Não há produtos para imprimir!", mtError, {mbOK});
    Abort();
  }
  return q.FieldByName("COMESTIVEL").AsInteger();
}

void TF_Rel_Nota_Avulsa_Certificado_Inspecao::VerificaDiversos() {
  Consignatario_Fim = Q_Relatorio.FieldByName("CONSIGNATARIO").AsString();
  Destino_Fim = Q_Relatorio.FieldByName("DESTINO").AsString();
  if (ChecouDiversos) return;
  ImprimeDiversos = Consignatario_Ini != Consignatario_Fim && Destino_Ini != Destino_Fim;
  ChecouDiversos = true;
}

std::string TF_Rel_Nota_Avulsa_Certificado_Inspecao::RemoveChar(const std::string& linha) {
  std::string resultado = linha;
  const size_t n = std::min(resultado.size(), Trim(linha).size());
  for (size_t i = 0; i < n; ++i)
    if (resultado[i] == '\r' || resultado[i] == '\n') resultado[i] = ' ';
  return resultado;
}

}  // namespace korva::invoicing

namespace korva::invoicing {

void AbreCertificadoNotaAvulsa(edoc::TF_eDoc& gerenciador) {
  // Owned by the application: nothing but this call holds it.
  Owned<TF_Rel_Nota_Avulsa_Certificado_Inspecao> form = CreateForm<TF_Rel_Nota_Avulsa_Certificado_Inspecao>();
  if (F_Nota_Avulsa == nullptr) {
    // The selected electronic note's outbound note is the manual invoice.
    const data::Query& selecionada = gerenciador.Q_NFeSelecionada;
    const Variant sequencial = selecionada.FieldByName("SEQUENCIAL_NOTA").Value();
    form->Nota = TF_Rel_Nota_Avulsa_Certificado_Inspecao::NotaImpressa{
        sequencial, BuscaValor("korva_mat.nota_saida", "NOTA_SAIDA", "SEQUENCIAL_NOTA_SAIDA", "", sequencial),
        selecionada.FieldByName("CODIGO_EMPRESA").Value(), selecionada.FieldByName("NOME_EMPRESA").AsString(),
        selecionada.FieldByName("CIDADE").AsString()};
  }
  form->ShowModal();
}

}  // namespace korva::invoicing
