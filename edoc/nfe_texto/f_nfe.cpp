#include "edoc/nfe_texto/f_nfe.h"

#include <algorithm>
#include <filesystem>
#include <vector>

#include "edoc/nfe_texto/nfe_texto_sql.h"
#include "edoc/nfe_texto/texto_nfe.h"
#include "frame/korva_clausula_in.h"
#include "frame/korva_lookups.h"
#include "frame/korva_session_facts.h"
#include "frame/print_forms/preview.h"
#include "platform/base/file_writes.h"
#include "platform/base/format.h"
#include "platform/base/text.h"
#include "platform/os/shell.h"
#include "platform/ui/dialogs.h"
#include "platform/ui/dispatch.h"
#include "platform/ui/form_classes.h"

namespace korva::edoc {

namespace {

constexpr int kClausulaNotas = 1;
constexpr int kClausulaNotasFiscais = 2;
constexpr int kMaximoInformacoes = 4344;

struct TParametrosNFe {
  std::string pastaDestino;
  int ambiente = 0;
  std::string ip;
  std::string porta;
  int tipoEmissor = 0;
  int imprimeConferencia = 0;
};

TParametrosNFe LeParametros() {
  data::Query parametros;
  parametros.SQL.SetText(kSqlParametrosNFe);
  parametros.ParamByName("EMPRESA").SetValue(EmpresaAtual());
  parametros.Open();
  TParametrosNFe p;
  if (parametros.IsEmpty()) return p;
  p.pastaDestino = parametros.FieldByName("PASTA_DESTINO_NFE").AsString();
  p.ambiente = parametros.FieldByName("IDENTIFICACAO_AMBIENTE_NFE").AsInteger();
  p.ip = parametros.FieldByName("IP_NFE").AsString();
  p.porta = parametros.FieldByName("PORTA_NFE").AsString();
  p.tipoEmissor = parametros.FieldByName("TIPO_EMISSOR").AsInteger();
  p.imprimeConferencia = parametros.FieldByName("IMPRIME_DANFE_CONFERENCIA").AsInteger();
  return p;
}

// Runs a step of the run; its failure becomes an exception with the step's message in front.
template <class Passo>
void Etapa(const std::string& prefixo, Passo&& passo) {
  try {
    passo();
  } catch (const EAbort&) {
    throw;
  } catch (const std::exception& erro) {
    throw Exception(prefixo + erro.what());
  }
}

std::string Numero(double valor) { return FormatFloat("0", valor); }

// Characters a file name cannot hold.
std::string SemCaracteresInvalidos(const std::string& texto) {
  std::string limpo;
  for (char c : texto)
    if (std::string_view("\\/:*?\"<>|").find(c) == std::string_view::npos) limpo += c;
  return limpo;
}

// One candidate of the run: a note the listing statement found.
struct TCandidato {
  std::string sequencial;
  std::string numero;
  std::string serie;
  std::string parceiro;
};

}  // namespace

KORVA_REGISTER_FORM(TF_NFe);

TF_NFe::TF_NFe(TComponent* owner) : TForm(owner) {
  Caption = " Nota Fiscal Eletrônica";
  Position = poScreenCenter;
  lblBuscandoNFs = Add<TLabel>("lblBuscandoNFs");
  lblBuscandoNFs->OtherCaptions = {"Buscando dados da Nota Fiscal", "Buscando dados das Notas Fiscais"};
  lblBuscandoNFs->Visible = false;
  lblMontandoNFe = Add<TLabel>("lblMontandoNFe");
  lblMontandoNFe->Caption = "Montando estrutura do arquivo NFe";
  lblMontandoNFe->Visible = false;
  lblGravandoNFe = Add<TLabel>("lblGravandoNFe");
  lblGravandoNFe->Caption = "Gravando arquivo NFe";
  lblGravandoNFe->Visible = false;
  GaugeProgressao = Add<TProgressBar>("GaugeProgressao");

  Q_NF.Name = "Q_NF";
  Q_NFItem.Name = "Q_NFItem";
  Q_infCpl.Name = "Q_infCpl";
  Q_infCpl.SQL.SetText(kSqlInfCpl);
  Q_Titulo.Name = "Q_Titulo";
  Q_Titulo.SQL.SetText(kSqlTitulo);
  Q_Relatorio.Name = "Q_Relatorio";
  Q_Relatorio.SQL.SetText(kSqlRelatorio);
  Q_RelatorioItens.Name = "Q_RelatorioItens";
  Q_RelatorioItens.SQL.SetText(kSqlRelatorioItens);
  Q_RelatorioFatura.Name = "Q_RelatorioFatura";
  Q_RelatorioFatura.SQL.SetText(kSqlRelatorioFatura);
  MontaRelatorio();
}

void TF_NFe::Fase(TLabel* label, bool negrito) {
  if (negrito) {
    label->Visible = true;
    label->Font.Style += fsBold;
  } else {
    label->Font.Style -= fsBold;
  }
  ProcessMessages();
}

void TF_NFe::CarregaLogotipo() {
  if (logotipoCarregado_) return;
  logotipoCarregado_ = true;
  print::ReportElement* imagem = Relatorio.FindElement("ppImage2");
  try {
    if (const std::optional<Bytes> logotipo = LogotipoEmpresa()) imagem->ImageData = *logotipo;
  } catch (const Exception&) {
    // A logo that cannot be read leaves the image empty.
  }
}

void TF_NFe::gerarNFe(const TNronf& nronf, int count, const std::string& tpnf, double nfini, int funcaoEmissor) {
  if (count < 0 || count > static_cast<int>(nronf.size()))
    throw Exception("A geração de NF-e aceita no máximo " + std::to_string(nronf.size()) + " notas por vez.");
  const bool faturamento = tpnf == kTipoNotaFaturamento;

  // 1.
  GaugeProgressao->Max = count;
  GaugeProgressao->Position = 0;
  lblBuscandoNFs->Caption = count < 2 ? "Buscando dados da Nota Fiscal" : "Buscando dados das Notas Fiscais";
  for (TLabel* label : {lblBuscandoNFs, lblMontandoNFe, lblGravandoNFe}) label->Visible = false;

  // 2.
  const TParametrosNFe parametros = LeParametros();

  // 3. The notes of the run, and those the listing finds.
  LimpaClausulaIn(kClausulaNotas);
  std::vector<TCandidato> candidatos;
  data::Query lista;
  lista.SQL.SetText(faturamento ? kSqlListaNotaSaida : kSqlListaNotaEntrada);
  for (int i = 0; i < count; ++i) {
    const int sequencial = nronf[static_cast<size_t>(i)];
    InsereClausulaIn(kClausulaNotas, Variant(sequencial));
    lista.Close();
    lista.ParamByName("NOTA").SetAsInteger(sequencial);
    lista.Open();
    if (lista.IsEmpty()) continue;
    candidatos.push_back({std::to_string(sequencial), lista.FieldByName("NUMERO").AsString(),
                          lista.FieldByName("SERIE").AsString(), lista.FieldByName("PARCEIRO").AsString()});
  }

  // 4.
  Q_NF.Close();
  Q_NF.SQL.SetText(faturamento ? SqlNFFaturamento() : SqlNFEntradaSuprimento());
  Q_NFItem.Close();
  Q_NFItem.SQL.SetText(faturamento ? SqlNFItemFaturamento() : SqlNFItemEntradaSuprimento());
  Fase(lblBuscandoNFs, true);
  Etapa(" - Erro ao selecionar os dados da(s) nota(s): ", [&] { Q_NF.Open(); });

  std::vector<std::string> encontradas;
  if (!Q_NF.IsEmpty()) {
    // 5.1
    if (funcaoEmissor == 1) {
      Show();
      Fase(lblBuscandoNFs, false);
      Fase(lblMontandoNFe, true);
    }
    // 5.2
    double menorNumero = 999999999;
    double maiorNumero = 0;
    LimpaClausulaIn(kClausulaNotasFiscais);
    std::string arquivo;
    int notasEscritas = 0;
    std::string romaneio;
    const bool recuperaIpi = ValorConfig("recupera_ipi").AsInteger() == 1;
    for (Q_NF.First(); !Q_NF.Eof(); Q_NF.Next()) {
      const Variant idNotaFiscal = Q_NF.FieldByName("ID_NOTA_FISCAL").Value();
      if (!idNotaFiscal.IsNull()) InsereClausulaIn(kClausulaNotasFiscais, idNotaFiscal);
      // 5.3
      if (parametros.tipoEmissor == 1) continue;
      // 5.4
      GaugeProgressao->Position = GaugeProgressao->Position + 1;
      ProcessMessages();
      const double sequencial = Q_NF.FieldByName("SEQUENCIAL_NOTA").AsFloat();
      encontradas.push_back(Numero(sequencial));
      std::string informacoes;
      if (faturamento) {
        Etapa(" - Erro ao selecionar as informações adicionais da nota: ", [&] {
          Q_infCpl.Close();
          Q_infCpl.ParamByName("SEQUENCIAL_NOTA").SetAsFloat(sequencial);
          Q_infCpl.ParamByName("CODIGO_EMPRESA").SetValue(EmpresaAtual());
          Q_infCpl.ParamByName("TPNF").SetAsString(tpnf);
          Q_infCpl.Open();
          for (Q_infCpl.First(); !Q_infCpl.Eof(); Q_infCpl.Next())
            informacoes += Q_infCpl.FieldByName("TEXTO").AsString() + " ";
        });
        informacoes = Copy(informacoes, 1, kMaximoInformacoes);
      }
      double nNF = Q_NF.FieldByName("NUMERO_NOTA").AsFloat();
      if (faturamento && nfini > -1 && parametros.ambiente == 2) nNF = nfini++;
      const auto abreItens = [&] {
        Etapa(" - Erro ao selecionar os dados do(s) item(ns) da nota: ", [&] {
          Q_NFItem.Close();
          Q_NFItem.ParamByName("SEQUENCIAL_NOTA").SetAsFloat(sequencial);
          Q_NFItem.Open();
        });
      };
      if (parametros.tipoEmissor == 2) {
        menorNumero = std::min(menorNumero, nNF);
        maiorNumero = std::max(maiorNumero, nNF);
        if (faturamento)
          Etapa(" - Erro ao selecionar as informações do(s) título(s): ", [&] {
            Q_Titulo.Close();
            Q_Titulo.ParamByName("SEQUENCIAL_NOTA").SetAsFloat(sequencial);
            Q_Titulo.ParamByName("NFAT").SetAsString(Numero(nNF));
            Q_Titulo.Open();
          });
        abreItens();
        TNotaTextoNFe dados;
        dados.tpnf = tpnf;
        dados.nNF = nNF;
        dados.informacoesAdicionais = informacoes;
        dados.recuperaIpi = recuperaIpi;
        const std::string bloco = MontaTextoNFe(Q_NF, Q_NFItem, faturamento ? &Q_Titulo : nullptr, dados);
        Etapa(" - Erro ao registro de log: ", [&] {
          data::Query grava;
          grava.SQL.SetText(faturamento ? kSqlGravaTextoSaida : kSqlGravaTextoEntrada);
          grava.ParamByName("SEQUENCIAL_NOTA").SetAsFloat(sequencial);
          grava.ParamByName("NFE").SetAsString(RegistroNFe("NOTA FISCAL", {"1"}) + bloco);
          grava.ExecSQL();
        });
        arquivo += bloco;
        ++notasEscritas;
      }
      if (faturamento) romaneio = Q_NF.FieldByName("SEQUENCIAL_ROMANEIO").AsString();
      abreItens();
    }
    // 5.5
    Fase(lblMontandoNFe, false);
    Fase(lblGravandoNFe, true);
    // 5.6
    if (parametros.tipoEmissor == 2) {
      const std::string etiqueta = faturamento ? SemCaracteresInvalidos("(Romaneio_" + romaneio + ")") : "";
      const std::string nome = "NFe_" + Numero(menorNumero) + "-" + Numero(maiorNumero) + "_" +
                               SemCaracteresInvalidos(UsuarioAtual()) + "_" +
                               FormatDateTime("ddmmyyyyhhnnss", DataServidor()) + etiqueta + ".txt";
      const std::string pasta = parametros.pastaDestino;
      const std::string caminho = (std::filesystem::path(pasta) / nome).string();
      Etapa(" - Erro ao salvar o arquivo: " + nome + "\nVerifique se o caminho " + pasta + " está acessível.\n", [&] {
        WriteWholeFile(caminho, Utf8ToCp1252(RegistroNFe("NOTA FISCAL", {std::to_string(notasEscritas)}) + arquivo),
                       "Não foi possível gravar o arquivo " + caminho + ".");
      });
      MessageDlg("Arquivo " + nome + " gerado com sucesso!\nSalvo em: " + pasta, mtInformation, {mbOK});
    }
    // 5.7
    Fase(lblGravandoNFe, false);
  }

  // 6.
  if (parametros.tipoEmissor == 2) {
    // Default-initialised (clang 14 crashes on the value-initialisation of this array); the
    // message lists as many notes as its grid holds.
    TMnota faltantes;
    int linhas = 0;
    for (const TCandidato& candidato : candidatos) {
      if (std::find(encontradas.begin(), encontradas.end(), candidato.sequencial) != encontradas.end()) continue;
      if (static_cast<size_t>(linhas) == faltantes.size()) break;
      faltantes[static_cast<size_t>(linhas++)] = {candidato.sequencial, "Nota: " + candidato.numero,
                                                  "Série: " + candidato.serie, "Destinatário: " + candidato.parceiro};
    }
    if (linhas > 0) {
      Owned<TF_NFe_Msg> mensagem = CreateForm<TF_NFe_Msg>();
      mensagem->preencher_grid(faltantes, linhas);
      mensagem->ShowModal();
    }
  }

  // 7.
  if (Visible) Close();

  // 8.
  if (funcaoEmissor == 1 && parametros.imprimeConferencia == 1) {
    CarregaLogotipo();
    RelatorioBeforePrint();
    Owned<TF_Preview> preview = CreateForm<TF_Preview>();
    F_Preview = preview.get();
    try {
      preview->Execute(Relatorio);
    } catch (...) {
      F_Preview = nullptr;
      throw;
    }
    F_Preview = nullptr;
    // 9.
    if (parametros.tipoEmissor == 1 && !Q_Relatorio.IsEmpty() &&
        MessageDlg("NF-e(s) gerada(s) com sucesso!\nDeseja transmití-la(s)?", mtConfirmation, mbYesNo) == mrYes)
      os::Shell().Open("http://" + parametros.ip + ":" + parametros.porta + "/korva-nfe/");
  }

  // 10.
  LimpaClausulaIn(kClausulaNotasFiscais);
}

// --- the missing-notes dialog ---

KORVA_REGISTER_FORM(TF_NFe_Msg);

TF_NFe_Msg::TF_NFe_Msg(TComponent* owner) : TForm(owner) {
  Caption = "Atenção";
  Position = poDesktopCenter;
  Height = 233;
  Label1 = Add<TLabel>("Label1");
  Label1->Caption = "Não foi gerado arquivo NF-e para a(s) nota(s) abaixo:";
  Image1 = Add<TImage>("Image1");
  StringGrid1 = Add<TStringGrid>("StringGrid1");
  StringGrid1->SetColCount(3);
  StringGrid1->SetRowCount(0);
  StringGrid1->FixedCols = 0;
  StringGrid1->FixedRows = 0;
  StringGrid1->RowSelect = true;
  StringGrid1->ReadOnly = true;
  StringGrid1->VerticalScrollBar = true;
  BitBtn_Ok = Add<TButton>("BitBtn_Ok");
  BitBtn_Ok->Caption = "OK";
  BitBtn_Ok->OnClick = [this](TObject* sender) { BitBtn_OkClick(sender); };
  BitBtn_Dica = Add<TButton>("BitBtn_Dica");
  BitBtn_Dica->Caption = "Dica >>";
  BitBtn_Dica->OtherCaptions = {"Dica >>", "Dica <<"};
  BitBtn_Dica->OnClick = [this](TObject* sender) { BitBtn_DicaClick(sender); };
  Panel_Dica = Add<TPanel>("Panel_Dica");
  GroupBox_Dica = Add<TGroupBox>("GroupBox_Dica", Panel_Dica);
  GroupBox_Dica->Caption = "Dica";
  Memo_Dica = Add<TMemo>("Memo_Dica", GroupBox_Dica);
  Memo_Dica->ReadOnly = true;
  Memo_Dica->Lines.SetText(
      "Possivelmente as notas acima não foram geradas por ausência de dados obrigatórios para a Nota Fiscal \n"
      "Eletrônica, por favor, verifique as seguintes situações:\n"
      "\n"
      "- No cadastro de Empresa/Cliente/Fornecedor, verifique se o campo CEP está relacionado a um CEP \n"
      "cadastrado no sistema;\n"
      "\n"
      "- No cadastro de CEP verifique se o campo Cidade está preenchido;");
  OnShow = [this](TObject* sender) { FormShow(sender); };
}

void TF_NFe_Msg::preencher_grid(const TMnota& mtx_nota, int mtx_linha) {
  StringGrid1->SetRowCount(mtx_linha);
  StringGrid1->SetColWidth(0, 100);
  StringGrid1->SetColWidth(1, 60);
  StringGrid1->SetColWidth(2, 326);
  for (int i = 0; i < mtx_linha; ++i)
    for (int coluna = 0; coluna < 3; ++coluna)
      StringGrid1->SetCell(coluna, i, mtx_nota[static_cast<size_t>(i)][static_cast<size_t>(coluna + 1)]);
}

void TF_NFe_Msg::FormShow(TObject* /*Sender*/) {
  if (BitBtn_Dica->CanFocus()) BitBtn_Dica->SetFocus();
  Panel_Dica->Visible = false;
  Height = 233;
}

void TF_NFe_Msg::BitBtn_DicaClick(TObject* /*Sender*/) {
  Panel_Dica->Visible = !Panel_Dica->Visible;
  BitBtn_Dica->Caption = Panel_Dica->Visible ? "Dica <<" : "Dica >>";
  Height = Panel_Dica->Visible ? 370 : 233;
}

void TF_NFe_Msg::BitBtn_OkClick(TObject* /*Sender*/) { Close(); }

}  // namespace korva::edoc
