#include "frame/notify/f_notify.h"

#include <filesystem>
#include <fstream>
#include <iterator>

#include "frame/errors/mensagem_erro.h"
#include "frame/files/shell_files.h"
#include "frame/korva_lookups.h"
#include "frame/search/pesquisa_global5.h"
#include "frame/search/search_dialog_frame.h"
#include "frame/utils/string_utils.h"
#include "platform/base/format.h"
#include "platform/base/text.h"
#include "platform/ui/dialogs.h"
#include "platform/ui/form_classes.h"

namespace korva {

namespace {

constexpr int kAlturaMensagemComAnexos = 248;
constexpr int kAlturaMensagemSemAnexos = 378;

Bytes LeArquivo(const std::string& caminho) {
  std::ifstream file(caminho, std::ios::binary);
  if (!file) throw Exception("Não foi possível ler o arquivo \"" + caminho + "\".");
  return Bytes(std::istreambuf_iterator<char>(file), std::istreambuf_iterator<char>());
}

TButton* Botao(TF_Notify& form, TWinControl* parent, const std::string& name, const std::string& caption) {
  TButton* button = form.Add<TButton>(name, parent);
  button->Caption = caption;
  return button;
}

TGridColumn* Coluna(TF_Notify& form, TGridView* grid, const std::string& name, const std::string& field,
                    const std::string& caption, bool editavel) {
  TGridColumn* column = form.Add<TGridColumn>(name, grid);
  column->FieldName = field;
  column->Caption = caption;
  column->Editing = editavel;
  return column;
}

// The recipients text split at ";": every piece before a ";" and the rest after the last one.
std::vector<std::string> Enderecos(const std::string& destinatarios) {
  std::vector<std::string> partes;
  size_t inicio = 0;
  for (;;) {
    const size_t fim = destinatarios.find(';', inicio);
    partes.push_back(destinatarios.substr(inicio, fim == std::string::npos ? std::string::npos : fim - inicio));
    if (fim == std::string::npos) break;
    inicio = fim + 1;
  }
  return partes;
}

}  // namespace

KORVA_REGISTER_FORM(TF_Notify);

TF_Notify::TF_Notify(TComponent* owner) : TF_Single_Form5(owner), notificacoes(std::make_shared<TNotificacoes>()) {
  Caption = "Notificação";
  btnEnviar = AddToolbarButton(*this, ToolBar1, "btnEnviar", "&Enviar");

  Add<TLabel>("lblRemetente")->Caption = "Remetente";
  cbRemetente = Add<TComboBox>("cbRemetente");
  cbRemetente->Style = csDropDownList;
  Add<TLabel>("lblAssunto")->Caption = "Assunto";
  edtAssunto = Add<TEdit>("edtAssunto");
  btnSelecionarAssunto = Botao(*this, this, "btnSelecionarAssunto", "...");
  btnSelecionarAssunto->Hint = "Selecionar o Assunto";
  Add<TLabel>("lblMensagem")->Caption = "Mensagem";
  memMensagem = Add<TMemo>("memMensagem");
  memMensagem->Height = kAlturaMensagemComAnexos;

  gbDestinatarios = Add<TGroupBox>("gbDestinatarios");
  gbDestinatarios->Caption = "Destinatários";
  mdDestinatarios.Name = "mdDestinatarios";
  mdDestinatarios.AddField("SELECIONADO", data::ftInteger);
  mdDestinatarios.AddField("CODIGO", data::ftFloat);
  mdDestinatarios.AddField("RAZAO_SOCIAL", data::ftString, 100);
  mdDestinatarios.AddField("EMAIL", data::ftString, 4000);
  mdDestinatarios.AddField("ID_ENTIDADE", data::ftFloat);
  DS_Destinatarios.SetDataSet(&mdDestinatarios);
  grdDestinatarios = Add<TGridView>("grdDestinatarios", gbDestinatarios);
  grdDestinatarios->SetDataSource(&DS_Destinatarios);
  colSelecionado = Coluna(*this, grdDestinatarios, "colSelecionado", "SELECIONADO", "", true);
  colSelecionado->Properties.Kind = TGridColumnKind::CheckBox;
  colCodigo = Coluna(*this, grdDestinatarios, "colCodigo", "CODIGO", "Código", false);
  colRazaoSocial = Coluna(*this, grdDestinatarios, "colRazaoSocial", "RAZAO_SOCIAL", "Razão Social", false);
  colEmail = Coluna(*this, grdDestinatarios, "colEmail", "EMAIL", "e-mail", true);
  btnAdicionarEmail = Botao(*this, gbDestinatarios, "btnAdicionarEmail", "Adicionar e-mail");
  btnSelecionarTodos = Botao(*this, gbDestinatarios, "btnSelecionarTodos", "Selecionar Todos");
  btnDesmarcarTodos = Botao(*this, gbDestinatarios, "btnDesmarcarTodos", "Desmarcar Todos");
  btnInverterSelecao = Botao(*this, gbDestinatarios, "btnInverterSelecao", "Inverter Seleção");

  pnlAnexo = Add<TPanel>("pnlAnexo");
  pnlAnexo->Caption = "Anexo";
  mdAnexos.Name = "mdAnexos";
  mdAnexos.AddField("ARQUIVO", data::ftString, 200);
  mdAnexos.AddField("TAMANHO", data::ftString, 30);
  DS_Anexos.SetDataSet(&mdAnexos);
  grdAnexos = Add<TGridView>("grdAnexos", pnlAnexo);
  grdAnexos->SetDataSource(&DS_Anexos);
  grdAnexos->Editable = false;
  colArquivo = Coluna(*this, grdAnexos, "colArquivo", "ARQUIVO", "Arquivo", false);
  colTamanho = Coluna(*this, grdAnexos, "colTamanho", "TAMANHO", "Tamanho", false);
  btnAdicionarAnexo = Botao(*this, pnlAnexo, "btnAdicionarAnexo", "Adicionar");
  btnRemoverAnexo = Botao(*this, pnlAnexo, "btnRemoverAnexo", "Remover");

  Q_Remetente.Name = "Q_Remetente";
  Q_Remetente.SQL.SetText(
      "SELECT pn.remetente_default remetente FROM korva.processo_notificacao pn"
      " WHERE pn.id_processo_notificacao = :id_processo AND pn.remetente_default IS NOT NULL"
      " UNION ALL"
      " SELECT ee.email FROM korva_rh.funcionario f, korva_ven.entidade_email ee"
      " WHERE ee.id_entidade = f.id_entidade AND TRIM(f.username) = :usuario AND ee.email IS NOT NULL");
  mdDestinatarios.CreateDataSet();
  mdAnexos.CreateDataSet();

  btnEnviar->OnClick = [this](TObject* s) { btnEnviarClick(s); };
  btnSelecionarAssunto->OnClick = [this](TObject* s) { btnSelecionarAssuntoClick(s); };
  btnAdicionarEmail->OnClick = [this](TObject* s) { btnAdicionarEmailClick(s); };
  btnSelecionarTodos->OnClick = [this](TObject* s) { btnSelecionarTodosClick(s); };
  btnDesmarcarTodos->OnClick = [this](TObject* s) { btnDesmarcarTodosClick(s); };
  btnInverterSelecao->OnClick = [this](TObject* s) { btnInverterSelecaoClick(s); };
  btnAdicionarAnexo->OnClick = [this](TObject* s) { btnAdicionarAnexoClick(s); };
  btnRemoverAnexo->OnClick = [this](TObject* s) { btnRemoverAnexoClick(s); };
  grdAnexos->OnDblClick = [this](TObject* s) { grdAnexosDblClick(s); };
}

std::string TF_Notify::TipoEmailProcesso(const std::string& outro) const {
  if (idProcesso_ == 1) return "FI";
  if (idProcesso_ == 2) return "CP";
  return outro;
}

void TF_Notify::gerenciarNotificacoes(double idTipoProcesso, const std::string& tabela, const StringList& ListaEntidade,
                                      double vCodigoEmpresa, bool vExibiListaAnexos) {
  idProcesso_ = idTipoProcesso;
  vTabela_ = tabela;
  codigoEmpresa_ = vCodigoEmpresa;
  pnlAnexo->Visible = vExibiListaAnexos;
  memMensagem->Height = vExibiListaAnexos ? kAlturaMensagemComAnexos : kAlturaMensagemSemAnexos;
  mdDestinatarios.EmptyDataSet();
  Q_Remetente.Close();
  Q_Remetente.ParamByName("id_processo").SetAsFloat(idTipoProcesso);
  Q_Remetente.ParamByName("usuario").SetAsString(TiraBrancos(UsuarioAtual()));
  Q_Remetente.Open();
  cbRemetente->Items.Clear();
  for (Q_Remetente.First(); !Q_Remetente.Eof(); Q_Remetente.Next()) {
    cbRemetente->Items.Add(Q_Remetente.FieldByName("REMETENTE").AsString());
  }
  if (cbRemetente->Items.Count() > 0) cbRemetente->SetItemIndex(0);
  alimentarGridDestinatario(ListaEntidade);
  ListaEntidades_ = ListaEntidade;
}

void TF_Notify::alimentarGridDestinatario(const StringList& ListaEntidade) {
  const std::string tipo = TipoEmailProcesso("");
  data::Query entidade;
  entidade.SQL.SetText(
      "SELECT e.id_entidade, e.codigo_entidade, e.nome, ee.email, NVL(ee.tipo_mail, 'PE') tipo_mail"
      "  FROM korva_ven.entidade e, korva_ven.entidade_email ee"
      " WHERE ee.id_entidade (+) = e.id_entidade AND e.id_entidade = :id_entidade"
      " ORDER BY ee.id_entidade_email");
  for (int i = 0; i < ListaEntidade.Count(); ++i) {
    entidade.Close();
    entidade.ParamByName("id_entidade").SetAsString(ListaEntidade[i]);
    entidade.Open();
    bool primeira = true;
    for (; !entidade.Eof(); entidade.Next()) {
      const bool confere = entidade.FieldByName("TIPO_MAIL").AsString() == tipo;
      const std::string email = confere ? entidade.FieldByName("EMAIL").AsString() : std::string();
      if (primeira) {
        mdDestinatarios.Append();
        mdDestinatarios.FieldByName("SELECIONADO").SetAsInteger(1);
        mdDestinatarios.FieldByName("CODIGO").SetValue(entidade.FieldByName("CODIGO_ENTIDADE").AsVariant());
        mdDestinatarios.FieldByName("RAZAO_SOCIAL").SetAsString(entidade.FieldByName("NOME").AsString());
        mdDestinatarios.FieldByName("ID_ENTIDADE").SetValue(entidade.FieldByName("ID_ENTIDADE").AsVariant());
        mdDestinatarios.FieldByName("EMAIL").SetAsString(email);
        mdDestinatarios.Post();
        primeira = false;
      } else if (confere) {
        const std::string atual = mdDestinatarios.FieldByName("EMAIL").AsString();
        mdDestinatarios.Edit();
        mdDestinatarios.FieldByName("EMAIL").SetAsString(TiraBrancos(atual).empty() ? email : atual + ";" + email);
        mdDestinatarios.Post();
      }
    }
  }
  mdDestinatarios.First();
}

bool TF_Notify::ArquivoAnexado(const std::string& nome) const {
  for (int i = 0; i < listaAnexos_.Count(); ++i) {
    if (AnsiSameText(listaAnexos_[i], nome)) return true;
  }
  return false;
}

bool TF_Notify::adicionarAnexo(const TAnexo& anexo, double idEntidade) {
  const std::string nome = anexo.nomeArquivo.AsString();
  if (ArquivoAnexado(nome)) {
    MessageDlg("ATENÇÃO: O Arquivo \" " + nome + "\" já foi anexado. Por favor verifique.", mtWarning, {mbOK});
    return false;
  }
  auto copia = std::make_shared<TAnexo>(anexo);
  copia->idEntidade = idEntidade;
  listaAnexos_.AddObject(nome, copia);
  mdAnexos.Append();
  mdAnexos.FieldByName("ARQUIVO").SetAsString(nome);
  mdAnexos.FieldByName("TAMANHO").SetAsString(anexo.tamanhoArquivo.AsString());
  mdAnexos.Post();
  return true;
}

void TF_Notify::removerAnexo(const std::string& arquivo) {
  for (int i = listaAnexos_.Count() - 1; i >= 0; --i) {
    if (AnsiSameText(listaAnexos_[i], arquivo)) listaAnexos_.Delete(i);
  }
  for (mdAnexos.First(); !mdAnexos.Eof();) {
    if (AnsiSameText(mdAnexos.FieldByName("ARQUIVO").AsString(), arquivo)) {
      mdAnexos.Delete();
    } else {
      mdAnexos.Next();
    }
  }
}

int64_t TF_Notify::TamanhoArquivoBytes(const std::string& arquivo) {
  std::error_code erro;
  const auto tamanho = std::filesystem::file_size(arquivo, erro);
  return erro ? -1 : static_cast<int64_t>(tamanho);
}

std::string TF_Notify::getTamanhoArquivoFormatado(const std::string& Caminho) {
  // Sizes are taken whole (64 bits): a file past 2 GB is shown in Gb, not as a negative size.
  const int64_t tamanho = TamanhoArquivoBytes(Caminho);
  const double valor = static_cast<double>(tamanho);
  if (tamanho > 1073741824LL) return FormatFloat("#.##", valor / 1073741824.0) + " Gb";
  if (tamanho > 1048576LL) return FormatFloat("#.##", valor / 1048576.0) + " Mb";
  if (tamanho <= 1024) return FormatFloat("#.##", valor) + " bytes";
  return FormatFloat("#.##", valor / 1024.0) + " Kb";
}

std::string TF_Notify::SubstituiVariavelMensagem(const StringList& ListaTags, const std::string& mensagemOriginal) {
  std::string texto = mensagemOriginal;
  for (int i = 0; i < ListaTags.Count(); ++i) {
    const auto tag = std::any_cast<std::shared_ptr<TTag>>(ListaTags.Objects(i));
    const std::string variavel = tag->variavel.AsString();
    if (variavel.empty()) continue;
    texto = StringReplace(texto, variavel, tag->valor.AsString(), rfReplaceAll | rfIgnoreCase);
  }
  return texto;
}

bool TF_Notify::notificar(const StringList& pListaNotificacoes) {
  bool sucesso = false;
  for (int i = 0; i < pListaNotificacoes.Count(); ++i) {
    const auto notificacao = NotificacaoDaLista(pListaNotificacoes, i);
    TEntidade& entidade = *notificacao->Entidade;
    const double idEntidade = entidade.idEntidade.IsNullOrEmpty() ? 0 : entidade.idEntidade.AsDouble();
    double idNotificacao = 0;
    std::vector<std::shared_ptr<TAnexo>> anexos;
    try {
      idNotificacao = ProximoValorSequencia("KORVA.SQ_NOTIFICACAO");
      std::string nomes;
      for (int a = 0; a < notificacao->ListaAnexos.Count(); ++a) {
        const auto anexo = notificacao->Anexo(a);
        if (anexo->idEntidade != 0 && anexo->idEntidade != idEntidade) continue;
        anexos.push_back(anexo);
        nomes += (nomes.empty() ? "" : "; ") + anexo->nomeArquivo.AsString();
      }
      if (auto lista = entidade.Tag("<LISTA_ANEXO>")) lista->valor = Variant(nomes);
      data::Query bloco;
      bloco.SQL.SetText(
          "BEGIN\n"
          "  INSERT INTO korva.notificacao (id_notificacao, id_processo_notificacao, data_criacao, usuario_criacao,\n"
          "    tipo, remetente, destinatario, assunto, mensagem, enviado, tabela, chave, codigo_empresa)\n"
          "  VALUES (:id_notificacao, :id_processo_notificacao, SYSDATE, TRIM(USER), 'E', :remetente, :destinatario,\n"
          "    :assunto, :mensagem, 0, :tabela, :chave, :codigo_empresa);\n"
          "  COMMIT;\n"
          "END;");
      bloco.ParamByName("id_notificacao").SetAsFloat(idNotificacao);
      bloco.ParamByName("id_processo_notificacao").SetValue(notificacao->idProcesso);
      bloco.ParamByName("remetente").SetValue(notificacao->remetente);
      bloco.ParamByName("destinatario").SetValue(notificacao->destinatario);
      bloco.ParamByName("assunto").SetAsString(SubstituiVariavelMensagem(entidade.ListaTags, notificacao->assunto.AsString()));
      bloco.ParamByName("mensagem").SetAsString(SubstituiVariavelMensagem(entidade.ListaTags, notificacao->mensagem.AsString()));
      bloco.ParamByName("tabela").SetValue(notificacao->tabela);
      bloco.ParamByName("chave").SetAsString(notificacao->chave.AsString());
      bloco.ParamByName("codigo_empresa").SetValue(notificacao->codigoEmpresa);
      bloco.ExecSQL();
      sucesso = true;
    } catch (const EAbort&) {
      throw;
    } catch (const std::exception& erro) {
      MessageDlg("Erro ao gerar Notificação. Erro: " + MensagemDoErro(erro), mtError, {mbOK});
      sucesso = false;
      continue;
    }
    for (const auto& anexo : anexos) {
      try {
        data::Query insere;
        insere.SQL.SetText(
            "BEGIN\n"
            "  INSERT INTO korva.notificacao_anexo (id_notificacao_anexo, id_notificacao, anexo, nome_arquivo)\n"
            "  VALUES (korva.sq_notificacao_anexo.NEXTVAL, :id_notificacao, :anexo, :nome_arquivo);\n"
            "  COMMIT;\n"
            "END;");
        insere.ParamByName("id_notificacao").SetAsFloat(idNotificacao);
        insere.ParamByName("anexo").SetAsBlob(LeArquivo(anexo->caminhoArquivo.AsString()));
        insere.ParamByName("nome_arquivo").SetAsString(anexo->nomeArquivo.AsString());
        insere.ExecSQL();
        sucesso = true;
      } catch (const EAbort&) {
        throw;
      } catch (const std::exception& erro) {
        MessageDlg("Erro ao gerar Anexo Notificação. Erro: " + MensagemDoErro(erro), mtError, {mbOK});
        sucesso = false;
      }
    }
  }
  return sucesso;
}

bool TF_Notify::EmailValido(const std::string& email) {
  static const std::vector<std::string> proibidos =
      Characters("àâêôûãõáéíóúçüñýÀÂÊÔÛÃÕÁÉÍÓÚÇÜÑÝ*;:/\\|#$%&*§!()][{}<>˜ˆ´ªº+¹²³");
  const std::vector<std::string> letras = Characters(email);
  if (letras.size() < 8) return false;
  size_t arrobas = 0;
  size_t posicao = 0;
  for (size_t i = 0; i < letras.size(); ++i) {
    if (letras[i] == "@") {
      ++arrobas;
      posicao = i;
    }
    for (const std::string& p : proibidos) {
      if (letras[i] == p) return false;
    }
  }
  if (arrobas != 1 || email.find('.') == std::string::npos) return false;
  const auto ponta = [](const std::string& c) { return c == "." || c == "@"; };
  if (ponta(letras.front()) || ponta(letras.back())) return false;
  return letras[posicao - 1] != "." && letras[posicao + 1] != ".";
}

bool TF_Notify::validarListaDeEmail(const StringList& pListaNotificacoes) {
  for (int i = 0; i < pListaNotificacoes.Count(); ++i) {
    const auto n = NotificacaoDaLista(pListaNotificacoes, i);
    const std::string quem = n->chave.AsString() + " - " + n->nome.AsString() + "!";
    std::string problema;
    if (TiraBrancos(n->mensagem.AsString()).empty()) {
      problema = "É Necessário Informar uma Mensagem para a Entidade: ";
    } else if (TiraBrancos(n->remetente.AsString()).empty()) {
      problema = "É Necessário Informar o Remetente para a Entidade: ";
    } else if (TiraBrancos(n->assunto.AsString()).empty()) {
      problema = "É Necessário Informar o Assunto para a Entidade: ";
    } else if (TiraBrancos(n->destinatario.AsString()).empty()) {
      problema = "É Necessário informar o Email para a Entidade: ";
    } else {
      for (const std::string& endereco : Enderecos(n->destinatario.AsString())) {
        if (!EmailValido(endereco)) {
          problema = "Email Inválido para a Entidade: ";
          break;
        }
      }
    }
    if (!problema.empty()) {
      MessageDlg(problema + quem, mtWarning, {mbOK});
      return false;
    }
  }
  return true;
}

StringList TF_Notify::alimentarListaNotificacoes() {
  StringList lista;
  for (mdDestinatarios.First(); !mdDestinatarios.Eof(); mdDestinatarios.Next()) {
    if (mdDestinatarios.FieldByName("SELECIONADO").AsInteger() != 1) continue;
    auto n = std::make_shared<TNotificacoes>();
    n->assunto = Variant(edtAssunto->Text());
    n->mensagem = Variant(memMensagem->Lines.Text());
    n->remetente = Variant(cbRemetente->Text());
    n->destinatario = Variant(mdDestinatarios.FieldByName("EMAIL").AsString());
    n->tabela = Variant(vTabela_);
    n->chave = mdDestinatarios.FieldByName("ID_ENTIDADE").AsVariant();
    n->nome = Variant(mdDestinatarios.FieldByName("RAZAO_SOCIAL").AsString());
    n->idProcesso = Variant(idProcesso_);
    n->codigoEmpresa = Variant(codigoEmpresa_);
    for (int a = 0; a < listaAnexos_.Count(); ++a) n->ListaAnexos.AddObject(listaAnexos_[a], listaAnexos_.Objects(a));
    const int entidade = ListaEntidades_.IndexOf(n->chave.AsString());
    if (entidade >= 0) n->Entidade = std::any_cast<std::shared_ptr<TEntidade>>(ListaEntidades_.Objects(entidade));
    if (n->Entidade->idEntidade.IsNullOrEmpty()) n->Entidade->idEntidade = n->chave;
    lista.AddObject(n->chave.AsString(), n);
  }
  return lista;
}

void TF_Notify::gravarEmailsEntidade(const StringList& pListaNotificacoes) {
  const std::string tipo = TipoEmailProcesso("PE");
  for (int i = 0; i < pListaNotificacoes.Count(); ++i) {
    const auto n = NotificacaoDaLista(pListaNotificacoes, i);
    std::string texto = StringReplace(StringReplace(n->destinatario.AsString(), "\r", "", rfReplaceAll), "\n", "", rfReplaceAll);
    for (const std::string& parte : Enderecos(texto)) {
      const std::string endereco = TiraBrancos(parte);
      if (endereco.empty()) continue;
      try {
        data::Query existe;
        existe.SQL.SetText(
            "SELECT COUNT(*) quantidade FROM korva_ven.entidade_email WHERE id_entidade = :id_entidade"
            " AND NVL(tipo_mail, 'PE') = :tipo AND LOWER(email) = LOWER(:email)");
        existe.ParamByName("id_entidade").SetAsString(n->chave.AsString());
        existe.ParamByName("tipo").SetAsString(tipo);
        existe.ParamByName("email").SetAsString(endereco);
        existe.Open();
        if (existe.FieldByName("QUANTIDADE").AsInteger() > 0) continue;
        data::Query insere;
        insere.SQL.SetText(
            "BEGIN\n"
            "  INSERT INTO korva_ven.entidade_email (id_entidade_email, id_entidade, tipo_mail, email)\n"
            "  VALUES (korva_ven.sq_entidade_email.NEXTVAL, :id_entidade, :tipo, LOWER(:email));\n"
            "  COMMIT;\n"
            "END;");
        insere.ParamByName("id_entidade").SetAsString(n->chave.AsString());
        insere.ParamByName("tipo").SetAsString(tipo);
        insere.ParamByName("email").SetAsString(endereco);
        insere.ExecSQL();
      } catch (const EDatabaseError&) {
        // A stored address is a convenience for the next notification; the queue itself is done.
      }
    }
  }
}

void TF_Notify::btnEnviarClick(TObject* /*Sender*/) {
  if (MessageDlg("Deseja Enviar as Notificações?", mtConfirmation, mbYesNo) != mrYes) return;
  try {
    if (mdDestinatarios.State() == data::dsEdit || mdDestinatarios.State() == data::dsInsert) mdDestinatarios.Post();
    bool algum = false;
    for (mdDestinatarios.First(); !mdDestinatarios.Eof(); mdDestinatarios.Next()) {
      if (mdDestinatarios.FieldByName("SELECIONADO").AsInteger() == 1) algum = true;
    }
    if (!algum) {
      MessageDlg("ATENÇÃO! Não existe(m) destinatário(s) selecionado(s). Por favor verifique.", mtWarning, {mbOK});
      return;
    }
    const StringList lista = alimentarListaNotificacoes();
    if (validarListaDeEmail(lista)) {
      gravarEmailsEntidade(lista);
      notificar(lista);
      MessageDlg("Notificações Geradas com Sucesso!", mtInformation, {mbOK});
    }
    Close();
  } catch (const EAbort&) {
    throw;
  } catch (const std::exception& erro) {
    MessageDlg("Erro: " + MensagemDoErro(erro), mtError, {mbOK});
  }
}

void TF_Notify::btnSelecionarAssuntoClick(TObject* /*Sender*/) {
  const Variant escolhido = F_PesquisaGlobal5->Open(
      "SELECT id_auto_texto \"Código\", assunto \"Assunto\", mensagem \"Mensagem\" FROM korva.auto_texto"
      " WHERE id_processo_notificacao = " + FormatFloat("0", idProcesso_),
      1, 2, 1, pgWordSearch);
  if (escolhido.IsNullOrEmpty()) return;
  const auto texto = BuscaRegistro("KORVA.AUTO_TEXTO", "ASSUNTO, MENSAGEM", "ID_AUTO_TEXTO", "", escolhido);
  if (!texto) return;
  edtAssunto->SetText(texto->ParamByName("ASSUNTO").AsString());
  memMensagem->Lines.Add(texto->ParamByName("MENSAGEM").AsString());
}

void TF_Notify::btnAdicionarEmailClick(TObject* /*Sender*/) {
  if (mdDestinatarios.State() == data::dsEdit || mdDestinatarios.State() == data::dsInsert) mdDestinatarios.Post();
  if (mdDestinatarios.IsEmpty()) return;
  std::string sql = "SELECT ee.email \"Email\", NVL(ee.tipo_mail, 'PE') \"Tipo de Email\" FROM korva_ven.entidade_email ee"
                    " WHERE ee.id_entidade = " + FormatFloat("0", mdDestinatarios.FieldByName("ID_ENTIDADE").AsFloat());
  const std::string tipo = TipoEmailProcesso("TODOS");
  if (tipo != "TODOS") sql += " AND NVL(ee.tipo_mail, 'PE') <> '" + tipo + "'";
  const Variant escolhido = F_PesquisaGlobal5->Open(sql, 1, 1, 1, pgWordSearch);
  if (escolhido.IsNullOrEmpty()) return;
  const std::string atual = mdDestinatarios.FieldByName("EMAIL").AsString();
  mdDestinatarios.Edit();
  mdDestinatarios.FieldByName("EMAIL").SetAsString(TiraBrancos(atual).empty() ? escolhido.AsString()
                                                                               : atual + ";" + escolhido.AsString());
  mdDestinatarios.Post();
}

void TF_Notify::MarcaDestinatarios(int modo) {
  if (mdDestinatarios.State() == data::dsEdit || mdDestinatarios.State() == data::dsInsert) mdDestinatarios.Post();
  const data::Bookmark atual = mdDestinatarios.GetBookmark();
  for (mdDestinatarios.First(); !mdDestinatarios.Eof(); mdDestinatarios.Next()) {
    const int marcado = mdDestinatarios.FieldByName("SELECIONADO").AsInteger();
    mdDestinatarios.Edit();
    mdDestinatarios.FieldByName("SELECIONADO").SetAsInteger(modo == 2 ? (marcado == 1 ? 0 : 1) : modo);
    mdDestinatarios.Post();
  }
  if (mdDestinatarios.BookmarkValid(atual)) mdDestinatarios.GotoBookmark(atual);
}

void TF_Notify::btnSelecionarTodosClick(TObject* /*Sender*/) { MarcaDestinatarios(1); }

void TF_Notify::btnDesmarcarTodosClick(TObject* /*Sender*/) { MarcaDestinatarios(0); }

void TF_Notify::btnInverterSelecaoClick(TObject* /*Sender*/) { MarcaDestinatarios(2); }

void TF_Notify::btnAdicionarAnexoClick(TObject* /*Sender*/) {
  Owned<TOpenDialog> dialogo(new TOpenDialog(nullptr));
  dialogo->Filter = "*.*|*.*";
  if (!dialogo->Execute()) return;
  const std::string caminho = dialogo->FileName;
  if (!std::filesystem::exists(caminho)) return;
  TAnexo anexo;
  anexo.nomeArquivo = Variant(std::filesystem::path(caminho).filename().string());
  anexo.caminhoArquivo = Variant(caminho);
  anexo.tamanhoArquivo = Variant(getTamanhoArquivoFormatado(caminho));
  adicionarAnexo(anexo, 0);
}

void TF_Notify::btnRemoverAnexoClick(TObject* /*Sender*/) {
  if (mdAnexos.IsEmpty()) return;
  removerAnexo(mdAnexos.FieldByName("ARQUIVO").AsString());
}

void TF_Notify::grdAnexosDblClick(TObject* /*Sender*/) {
  if (mdAnexos.IsEmpty()) return;
  const int indice = listaAnexos_.IndexOf(mdAnexos.FieldByName("ARQUIVO").AsString());
  if (indice < 0) return;
  AbreArquivo(std::any_cast<std::shared_ptr<TAnexo>>(listaAnexos_.Objects(indice))->caminhoArquivo.AsString());
}

}  // namespace korva
